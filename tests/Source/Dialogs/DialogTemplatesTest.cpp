// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the program's dialog templates as its dialogs see them: every template is made into a
// dialog, and every control with an id is fetched through GetDlgItem and used through the typed
// getters of its class, as the dialogs' OnInitDialog code casts and uses them (run under the
// sanitizers, a control object of the wrong class halts the run).
#include "Source/ProgramResourcesTest.h"

#include "ui/CAnimateCtrl.h"
#include "ui/CButton.h"
#include "ui/CComboBoxEx.h"
#include "ui/CDateTimeCtrl.h"
#include "ui/CDialog.h"
#include "ui/CEdit.h"
#include "ui/CListBox.h"
#include "ui/CListCtrl.h"
#include "ui/CProgressCtrl.h"
#include "ui/CResourceScript.h"
#include "ui/CSliderCtrl.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/CStatic.h"
#include "ui/CTabCtrl.h"
#include "ui/CTreeCtrl.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{
// The control classes the templates use, each with a getter of its MFC class. Returns FALSE when
// the object is not of that class.
struct ClassGetter
{
    const char* pszClass;
    std::function<bool(CWnd*)> use;
};

template <class T, class F> ClassGetter getter(const char* pszClass, F call)
{
    return {pszClass, [call](CWnd* pWnd)
            {
                T* pControl = dynamic_cast<T*>(pWnd);
                if (pControl)
                    call(*static_cast<T*>(pWnd));
                return pControl != nullptr;
            }};
}

const std::vector<ClassGetter>& classGetters()
{
    static const std::vector<ClassGetter> getters = {
        getter<CButton>("Button", [](CButton& c) { c.GetCheck(); }),
        getter<CEdit>("Edit", [](CEdit& c) { c.GetLimitText(); }),
        getter<CStatic>("Static", [](CStatic& c) { c.GetIcon(); }),
        getter<CComboBox>("ComboBox", [](CComboBox& c) { c.GetCount(); }),
        getter<CComboBoxEx>("ComboBoxEx32", [](CComboBoxEx& c) { c.GetExtendedStyle(); }),
        getter<CListBox>("ListBox", [](CListBox& c) { c.GetCount(); }),
        getter<CListCtrl>("SysListView32", [](CListCtrl& c) { c.GetItemCount(); }),
        getter<CTreeCtrl>("SysTreeView32", [](CTreeCtrl& c) { c.GetCount(); }),
        getter<CTabCtrl>("SysTabControl32", [](CTabCtrl& c) { c.GetItemCount(); }),
        getter<CProgressCtrl>("msctls_progress32", [](CProgressCtrl& c) { c.GetPos(); }),
        getter<CAnimateCtrl>("SysAnimate32", [](CAnimateCtrl& c) { c.IsPlaying(); }),
        getter<CSpinButtonCtrl>("msctls_updown32", [](CSpinButtonCtrl& c) { c.GetPos32(); }),
        getter<CSliderCtrl>("msctls_trackbar32", [](CSliderCtrl& c) { c.GetPos(); }),
        getter<CDateTimeCtrl>("SysDateTimePick32", [](CDateTimeCtrl& c)
                              { c.GetRange(static_cast<COleDateTime*>(nullptr), nullptr); }),
    };
    return getters;
}

const ClassGetter* findGetter(const CString& className)
{
    for (const ClassGetter& entry : classGetters())
    {
        if (className.CompareNoCase(entry.pszClass) == 0)
            return &entry;
    }
    return nullptr;
}

// Every dialog template of the program, read from its resource scripts.
std::vector<CResourceScript::Dialog> programTemplates()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TARVIK_PROGRAM_RESOURCE_DIR "/dialogs"))
    {
        if (entry.path().extension() == ".rc")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<CResourceScript::Dialog> dialogs;
    for (const auto& file : files)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        CResourceScript script;
        script.Parse(text.str(), file.filename().string());
        EXPECT_TRUE(script.GetErrors().empty()) << file;
        dialogs.insert(dialogs.end(), script.GetDialogs().begin(), script.GetDialogs().end());
    }
    return dialogs;
}

class DialogTemplatesTest : public ProgramResourcesTest
{
};

TEST_F(DialogTemplatesTest, EveryControlOfEveryTemplateComesAsAnObjectOfItsClass)
{
    const std::vector<CResourceScript::Dialog> dialogs = programTemplates();
    ASSERT_GT(dialogs.size(), 50u);
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                               nullptr, nullptr));
    size_t nControls = 0;
    for (const CResourceScript::Dialog& tmpl : dialogs)
    {
        SCOPED_TRACE(testing::Message() << "dialog " << tmpl.nID << tmpl.strName.GetString());
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(tmpl, &owner));
        for (const CResourceScript::DialogControl& control : tmpl.controls)
        {
            if (control.nID == 0 || control.nID == 0xFFFF)
                continue; // IDC_STATIC: no getter can tell these apart
            SCOPED_TRACE(testing::Message() << "control " << control.nID << " line " << control.nLine);
            CWnd* pItem = dialog.GetDlgItem(static_cast<int>(control.nID));
            ASSERT_NE(pItem, nullptr);
            TCHAR className[64] = {};
            ::GetClassName(pItem->m_hWnd, className, 64);
            const ClassGetter* pGetter = findGetter(className);
            ASSERT_NE(pGetter, nullptr) << "a control class this walk does not know: " << className;
            EXPECT_TRUE(pGetter->use(pItem)) << className << " handed out as " << typeid(*pItem).name();
            ++nControls;
        }
        dialog.DestroyWindow();
        CWnd::DeleteTempMap();
    }
    EXPECT_GT(nControls, 300u);
    owner.DestroyWindow();
}
} // namespace

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the index-column list: "Delete" from its context menu removes every selected column
// whatever the order of selection and tells the owner form once; with nothing selected the item is
// grey and nothing happens.
#include "Dialogs/Controls/ListBox/AOracleIndexListBox.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/MenuTestHooks.h"
#include "ui/WinMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The form side: counts the refreshes after a delete.
class CRecordingIndexForm : public AOracleIndexListOwner
{
public:
    int nRefreshes = 0;
    void RefreshTableColumns() override { ++nRefreshes; }
};

struct ShownMenu
{
    int nShown = 0;
    UINT nDeleteState = 0;
    CString strCaption;
};
} // namespace

class AOracleIndexListBoxTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(m_parent.CreateTop(300, 260, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        ASSERT_TRUE(
            m_list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_EXTENDEDSEL,
                          CRect(0, 0, 200, 200), &m_parent, 1088));
        for (const char* column : {"EMPNO", "ENAME", "JOB", "MGR", "SAL"})
            m_list.AddString(column);
        m_list.SetOwnerForm(&m_form);
    }
    void TearDown() override
    {
        AfxSetTrackPopupMenuHook({});
        ProgramResourcesTest::TearDown();
    }
    // Opens the context menu and chooses "Delete" in it.
    ShownMenu chooseDelete()
    {
        ShownMenu shown;
        AfxSetTrackPopupMenuHook(
            [&shown](HMENU hMenu, UINT, int, int, HWND) -> UINT
            {
                ++shown.nShown;
                shown.nDeleteState = ::GetMenuState(hMenu, AOracleIndexListBox::kDeleteCommand, MF_BYCOMMAND);
                char szText[64] = {};
                ::GetMenuString(hMenu, AOracleIndexListBox::kDeleteCommand, szText, sizeof szText,
                                MF_BYCOMMAND);
                shown.strCaption = szText;
                return AOracleIndexListBox::kDeleteCommand;
            });
        CPoint point(20, 20);
        m_list.ClientToScreen(&point);
        m_list.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_list.GetSafeHwnd()),
                           MAKELPARAM(point.x, point.y));
        // The chosen command arrives as a posted WM_COMMAND.
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        return shown;
    }
    std::vector<std::string> entries()
    {
        std::vector<std::string> result;
        for (int i = 0; i < m_list.GetCount(); ++i)
        {
            CString text;
            m_list.GetText(i, text);
            result.emplace_back(text.GetString());
        }
        return result;
    }

    CRecorderWnd m_parent;
    AOracleIndexListBox m_list;
    CRecordingIndexForm m_form;
};

TEST_F(AOracleIndexListBoxTest, DeleteRemovesAllSelectedColumnsWhateverTheirOrderOfSelection)
{
    const int baseRecords = AListBox::GetLiveRecordCount();
    m_list.SetSel(4);
    m_list.SetSel(1);
    m_list.SetSel(3);
    const ShownMenu shown = chooseDelete();
    EXPECT_EQ(shown.nShown, 1);
    EXPECT_EQ(shown.nDeleteState & MF_GRAYED, 0u);
    CString caption;
    caption.LoadString(AOracleIndexListBox::kDeleteString);
    EXPECT_EQ(shown.strCaption, caption);
    EXPECT_EQ(entries(), (std::vector<std::string>{"EMPNO", "JOB"}));
    EXPECT_EQ(m_form.nRefreshes, 1);
    EXPECT_EQ(AListBox::GetLiveRecordCount(), baseRecords - 3); // their records went with them
}

TEST_F(AOracleIndexListBoxTest, DeleteIsGreyAndDoesNothingWithoutASelection)
{
    const ShownMenu shown = chooseDelete();
    EXPECT_EQ(shown.nShown, 1);
    EXPECT_NE(shown.nDeleteState & MF_GRAYED, 0u);
    EXPECT_EQ(entries().size(), 5u);
    EXPECT_EQ(m_form.nRefreshes, 0);

    // The command itself, sent without a selection, does nothing either.
    m_list.SendMessage(WM_COMMAND, AOracleIndexListBox::kDeleteCommand, 0);
    EXPECT_EQ(entries().size(), 5u);
    EXPECT_EQ(m_form.nRefreshes, 0);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the two confirmation dialogs on a started program's work bar: the lines of the
// selected nodes and of the caller's strings, Remove in rounds whatever the sort order, more
// than 10000 selected nodes, and the compile dialog's folder lines and option switches.
#include "Tree/AConfirmDlg.h"
#include "Tree/AOracleCompileConfirmDlg.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Connection/AConnection.h"
#include "WorkBarTestSupport.h"

#include "ui/CListBox.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
class ConfirmDlgTest : public WorkBarTest
{
protected:
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        WorkBarTest::TearDown();
    }
    // A top-level node with its schema and object name, selected in the tree.
    static ATestNode* addSelected(AWorkBarDlg& workBar, const char* label, const char* schema,
                                  const char* name, int type = 0)
    {
        ATestNode* node = AddNode(workBar, label, nullptr, nullptr, type);
        node->SetSchema(schema);
        node->SetObjectName(name);
        workBar.GetWorkTree()->SetItemState(node->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
        return node;
    }
};

std::vector<std::string> listLines(CWnd* pDialog)
{
    std::vector<std::string> lines;
    CListBox* list = static_cast<CListBox*>(pDialog->GetDlgItem(1087));
    for (int i = 0; list && i < list->GetCount(); ++i)
    {
        CString text;
        list->GetText(i, text);
        lines.emplace_back(text.GetString());
    }
    return lines;
}

// Selects the lines with these texts and presses Remove (the question is answered Yes).
void removeLines(CWnd* pDialog, const std::vector<std::string>& texts)
{
    CListBox* list = static_cast<CListBox*>(pDialog->GetDlgItem(1087));
    list->SetSel(-1, FALSE);
    for (int i = 0; i < list->GetCount(); ++i)
    {
        CString text;
        list->GetText(i, text);
        if (std::find(texts.begin(), texts.end(), std::string(text.GetString())) != texts.end())
            list->SetSel(i, TRUE);
    }
    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(1000, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pDialog->GetDlgItem(1000)->GetSafeHwnd()));
}
} // namespace

TEST_F(ConfirmDlgTest, ListsSelectedNodesAndTakesOutExactlyTheRemovedOnes)
{
    CTarvikApp app;
    Start(app);
    AWorkBarDlg& workBar = *app.GetWorkBarDlg();
    workBar.GetWorkTree()->SelectItem(nullptr);
    // Labels in one order, lines sorting in another.
    ATestNode* emp = addSelected(workBar, "a", "HR", "EMP");
    ATestNode* dept = addSelected(workBar, "b", "HR", "DEPT");
    ATestNode* schemaOnly = addSelected(workBar, "c", "SCOTT", "");
    ATestNode* nameOnly = addSelected(workBar, "d", "", "BONUS");
    ATestNode* labelOnly = addSelected(workBar, "zeta", "", "");
    ATestNode* file = addSelected(workBar, "/work/scripts/load.sql", "HR", "LOAD", 3);
    AddNode(workBar, "not selected", nullptr)->SetObjectName("SALGRADE");

    std::vector<CString> questions;
    AfxSetMessageBoxHook(
        [&questions](LPCTSTR text, LPCTSTR, UINT)
        {
            questions.push_back(text);
            return IDYES;
        });
    std::vector<std::string> shown;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            shown = listLines(pWnd);
            removeLines(pWnd, {"Drop object: HR.EMP", "Drop object: zeta"});
            removeLines(pWnd, {"Drop object: SCOTT"});
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    AConfirmDlg dialog;
    dialog.SetOperationText("Drop object");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::vector<std::string> expected = {"Drop object: /work/scripts/load.sql",
                                         "Drop object: BONUS",
                                         "Drop object: HR.DEPT",
                                         "Drop object: HR.EMP",
                                         "Drop object: SCOTT",
                                         "Drop object: zeta"};
    EXPECT_EQ(shown, expected);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0],
              "Are you sure you want to remove the requested operations from the confirmation dialog ?");
    EXPECT_EQ(questions[1],
              "Are you sure you want to remove the requested operation from the confirmation dialog ?");

    std::set<ATreeElement*> left;
    for (int i = 0; i < dialog.GetCount(); ++i)
    {
        if (dialog.GetObject(i))
            left.insert(dialog.GetObject(i));
    }
    EXPECT_EQ(dialog.GetCount(), 6);
    EXPECT_EQ(left, (std::set<ATreeElement*>{dept, nameOnly, file}));
    (void)emp;
    (void)schemaOnly;
    (void)labelOnly;
    app.GetMainFrame()->DestroyWindow();
}

TEST_F(ConfirmDlgTest, PreferNameShowsTheNameInsteadOfTheSchema)
{
    CTarvikApp app;
    Start(app);
    AWorkBarDlg& workBar = *app.GetWorkBarDlg();
    workBar.GetWorkTree()->SelectItem(nullptr);
    addSelected(workBar, "col", "HR", "");
    std::vector<std::string> shown;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            shown = listLines(pWnd);
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    AConfirmDlg dialog;
    dialog.SetOperationText("Mark unused");
    dialog.SetPreferName(TRUE);
    dialog.DoModal();
    EXPECT_EQ(shown, std::vector<std::string>{"Mark unused: col"});
    app.GetMainFrame()->DestroyWindow();
}

TEST_F(ConfirmDlgTest, StringsAreListedAndRemovedFromTheCallersArray)
{
    CTarvikApp app;
    CStringArray strings;
    for (const char* s : {"delta.sql", "alpha.sql", "charlie.sql", "bravo.sql"})
        strings.Add(s);
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDYES; });
    std::vector<std::string> shown;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            shown = listLines(pWnd);
            removeLines(pWnd, {"alpha.sql", "delta.sql"});
            removeLines(pWnd, {"charlie.sql"});
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    AConfirmDlg dialog;
    dialog.SetSource(FALSE, &strings);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"alpha.sql", "bravo.sql", "charlie.sql", "delta.sql"}));
    ASSERT_EQ(strings.GetSize(), 1);
    EXPECT_EQ(strings[0], "bravo.sql");
}

TEST_F(ConfirmDlgTest, MoreThanTenThousandSelectedNodesAreAllListed)
{
    // The object table held 10000 places: a larger selection was written past its end.
    CTarvikApp app;
    Start(app);
    AWorkBarDlg& workBar = *app.GetWorkBarDlg();
    workBar.GetWorkTree()->SelectItem(nullptr);
    constexpr int kNodes = 10003;
    std::vector<ATestNode*> nodes;
    for (int i = 0; i < kNodes; ++i)
    {
        CString name;
        name.Format("T%05d", i);
        nodes.push_back(addSelected(workBar, name, "HR", name));
    }
    int lines = 0;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            lines = static_cast<CListBox*>(pWnd->GetDlgItem(1087))->GetCount();
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    AConfirmDlg dialog;
    dialog.SetOperationText("Drop object");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(lines, kNodes);
    ASSERT_EQ(dialog.GetCount(), kNodes);
    EXPECT_EQ(dialog.GetObject(kNodes - 1), nodes.back());
    EXPECT_EQ(dialog.GetObject(kNodes), nullptr);
    app.GetMainFrame()->DestroyWindow();
}

TEST_F(ConfirmDlgTest, CompileDialogListsFoldersAndSwitchesItsOptions)
{
    CTarvikApp app;
    Start(app);
    AWorkBarDlg& workBar = *app.GetWorkBarDlg();
    workBar.GetWorkTree()->SelectItem(nullptr);
    AConnection connection;
    CString user = "SCOTT", server = "ORCL";
    ATestNode* root = AddNode(workBar, "ORCL", nullptr, &connection, 120);
    root->SetConnection(&connection, &user, nullptr, &server);
    workBar.GetWorkTree()->SetItemState(root->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
    addSelected(workBar, "Procedures", "HR", "", 119);
    addSelected(workBar, "Views", "HR", "", 136);
    addSelected(workBar, "Schemas", "", "", 122);
    addSelected(workBar, "PAY", "HR", "PAY", 140);

    struct Seen
    {
        std::vector<std::string> lines;
        BOOL dependentChecked = FALSE, notDependentChecked = FALSE;
        BOOL enabled[4] = {}; // 279, 1394, 1395, 280
        BOOL enabledAfter[4] = {};
        BOOL radiosAreRadios = FALSE;
    } seen;
    const int switches[4] = {279, 1394, 1395, 280};
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            seen.lines = listLines(pWnd);
            seen.dependentChecked = pWnd->IsDlgButtonChecked(1091);
            seen.notDependentChecked = pWnd->IsDlgButtonChecked(1090);
            for (int i = 0; i < 4; ++i)
                seen.enabled[i] = pWnd->GetDlgItem(switches[i])->IsWindowEnabled();
            seen.radiosAreRadios = (pWnd->GetDlgItem(1091)->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) &&
                                   (pWnd->GetDlgItem(1090)->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON);
            pWnd->SendDlgItemMessage(1090, BM_CLICK);
            for (int i = 0; i < 4; ++i)
                seen.enabledAfter[i] = pWnd->GetDlgItem(switches[i])->IsWindowEnabled();
            pWnd->SendDlgItemMessage(280, BM_CLICK);
            pWnd->SendDlgItemMessage(281, BM_CLICK);
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    AOracleCompileConfirmDlg dialog;
    dialog.SetOperationText("Compile object");
    dialog.SetCompileDependent(TRUE);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(seen.lines,
              (std::vector<std::string>{"Compile all objects in database: ORCL-SCOTT",
                                        "Compile all procedures: HR", "Compile all views: HR",
                                        "Compile object: HR.PAY", "Compile objects in all schemas"}));
    EXPECT_TRUE(seen.radiosAreRadios);
    EXPECT_TRUE(seen.dependentChecked);
    EXPECT_FALSE(seen.notDependentChecked);
    EXPECT_TRUE(seen.enabled[0] && seen.enabled[1]);
    EXPECT_FALSE(seen.enabled[2] || seen.enabled[3]);
    EXPECT_FALSE(seen.enabledAfter[0] || seen.enabledAfter[1]);
    EXPECT_TRUE(seen.enabledAfter[2] && seen.enabledAfter[3]);
    EXPECT_FALSE(dialog.m_bCompileDependent);
    EXPECT_TRUE(dialog.m_bNotCompileDependent);
    EXPECT_TRUE(dialog.m_bSystemObjects);
    EXPECT_TRUE(dialog.m_bDebugInfo);
    EXPECT_FALSE(dialog.m_bOnlyInvalid);
    EXPECT_EQ(dialog.GetCount(), 5);
    app.GetMainFrame()->DestroyWindow();
}

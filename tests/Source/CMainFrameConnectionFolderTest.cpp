// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's connection-folder command (32833) in the started program, against the
// embedded Firebird: the folder opens on the page of the StartupDatabase preference, a profile
// chosen there connects with its own stored fields, and a page without a choice connects nothing.
#include "AInterbase/InterbaseLoginTest.h"

#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Windows/CFolderPropSheet.h"
#include "Services/AElementEntry.h"
#include "Kernel/AInterbaseConnection.h"

#include "ui/CListCtrl.h"

namespace
{
// Runs the connection-folder command from start to end: RunFolder hooks the modal loop, selects
// the project node and sends the command, and the test's callback works the open sheet. The tests
// then read the outcome from the work bar's elements, the frame's two selection values and the
// message boxes caught by the base fixture.
class CMainFrameConnectionFolderTest : public InterbaseLoginTest
{
protected:
    // Sends 32833 with the folder driven by drive; returns the page the folder opened on.
    int RunFolder(const std::function<void(CFolderPropSheet&)>& drive)
    {
        // Stays -1 if no folder sheet ever reaches the hook, so a folder that fails to open cannot
        // match an expected page.
        int nPage = -1;
        Drive(
            [&](CWnd* pWnd)
            {
                if (auto* pSheet = dynamic_cast<CFolderPropSheet*>(pWnd))
                {
                    // Read before the callback runs, because the callback may end the sheet.
                    nPage = pSheet->GetActiveIndex();
                    drive(*pSheet);
                }
            });
        WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
        Main()->SendMessage(WM_COMMAND, CMainFrame::kIdConnectionFolder);
        // The hook refers to this call's locals, so it must be gone before they are. SendMessage
        // returns only after the command is handled, so nPage is final here.
        AfxSetModalLoopHook({});
        return nPage;
    }
    static void DoubleClickRow(CFolderPropSheet& sheet, int nRow)
    {
        CListCtrl* pList = sheet.GetActiveList();
        // A fatal assertion leaves only this helper, which therefore has to return void; the
        // calling test carries on to its own checks.
        ASSERT_NE(pList, nullptr);
        // The message built below carries no position, so the row has to be conveyed by the
        // selection.
        pList->SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
        MSG msg = {};
        msg.hwnd = pList->GetSafeHwnd();
        msg.message = WM_LBUTTONDBLCLK;
        sheet.PreTranslateMessage(&msg);
    }
    std::vector<ATreeElement*> Roots()
    {
        std::vector<ATreeElement*> roots;
        // Gathers only elements of type 500, in list order, so the project node and other kinds do
        // not count as connections.
        for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
            if (pEntry->m_pElement->GetElementType() == 500)
                roots.push_back(pEntry->m_pElement);
        return roots;
    }
};
} // namespace

TEST_F(CMainFrameConnectionFolderTest, OpensOnTheStartupDatabasesPage)
{
    // Names match by exact case: "Interbase" gives page 2 but "interbase" gives page 0, the page
    // for a name that is not recognised.
    const std::pair<const char*, int> cases[] = {
        {"Oracle", 0},       {"Interbase", 2}, {"PostgreSQL", 4}, {"Ingres", 7},
        {"NORQ Server", 10}, {"interbase", 0}, {"", 0},
    };
    for (const auto& [pszSetting, nPage] : cases)
    {
        Store().GetSettings().m_sStartupDatabase = pszSetting;
        EXPECT_EQ(RunFolder([](CFolderPropSheet&) {}), nPage) << pszSetting;
    }
    EXPECT_TRUE(Roots().empty()) << "a cancelled folder connects nothing";
}

TEST_F(CMainFrameConnectionFolderTest, ChosenProfileConnectsWithItsOwnFields)
{
    Store().AddInterbaseConnection("LOCAL", "", "", path.c_str(), "ann", "kept-pw");
    Store().GetSettings().m_sStartupDatabase = "Interbase";
    // Rows count from 0, so 1 takes the second row; the field checks below prove that it is the
    // LOCAL profile.
    EXPECT_EQ(RunFolder([](CFolderPropSheet& sheet) { DoubleClickRow(sheet, 1); }), 2);
    const std::vector<ATreeElement*> roots = Roots();
    // Guards roots[0] below and prints the first message box, if there was one, as the likely
    // reason.
    ASSERT_EQ(roots.size(), 1u) << (boxes.empty() ? "" : boxes[0]);
    ATreeElement* pRoot = roots[0];
    EXPECT_EQ(pRoot->GetStoredStringParameter(0), "ann");
    EXPECT_EQ(pRoot->GetStoredStringParameter(1), "kept-pw");
    EXPECT_EQ(pRoot->GetStoredStringParameter(2), path.c_str());
    auto* pConnection = dynamic_cast<AInterbaseConnection*>(pRoot->GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());
    EXPECT_EQ(pRoot->GetParentElement(), WorkBar()->GetProjectElement());
    EXPECT_EQ(Main()->GetSelectedConnectionFolder(), -1) << "the choice is used up";
    EXPECT_EQ(Main()->GetSelectedConnectionProfile(), -1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CMainFrameConnectionFolderTest, PageWithoutAProfileConnectsNothing)
{
    Store().GetSettings().m_sStartupDatabase = "PostgreSQL";
    // Tells a callback that never ran (-1) from a list that is really empty (0).
    int nRows = -1;
    EXPECT_EQ(RunFolder(
                  [&](CFolderPropSheet& sheet)
                  {
                      nRows = sheet.GetActiveList()->GetItemCount();
                      MSG msg = {};
                      msg.hwnd = sheet.GetActiveList()->GetSafeHwnd();
                      msg.message = WM_LBUTTONDBLCLK;
                      sheet.PreTranslateMessage(&msg);
                      // OK is pressed only if the double click has not already ended the sheet, so
                      // both ways of accepting are tried on the empty list.
                      if (sheet.ContinueModal())
                          sheet.PressButton(PSBTN_OK);
                  }),
              4);
    EXPECT_EQ(nRows, 0);
    EXPECT_TRUE(Roots().empty());
    EXPECT_EQ(Main()->GetSelectedConnectionProfile(), -1);
    EXPECT_TRUE(boxes.empty());
}

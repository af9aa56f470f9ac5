// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of what every tree node does for the commands: the main frame's enable flags after the base
// OnSetFocus, the base and closing context-menu entries, the clone mark in the multi-select mask,
// help for a node, the extract list and an object's drop statement with and without its commit.
#include "Tree/ATreeElement.h"
#include "ARecordingDDL.h"

#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "DBUtilities/AUtilTestHooks.h"
#include "DockableWindow/AOutputBar.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "TreeNodeTestSupport.h"

#include "AFakeConnection.h"
#include "AFakeCursor.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/ShellTestHooks.h"
#include "ui/HtmlHelp.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

namespace
{
// The whole context-menu tail as MenuEntries lists it: a separator is "-", any other entry its
// command id, a space and its text. The menu test appends this list to the base entries and
// compares exactly, so a changed id, order, separator or letter fails it, down to the accent in
// the last entry, which is not a plain apostrophe.
const std::vector<std::string> kTerminatingEntries = {
    "-",
    "32787 New Oracle connection",
    "32826 New MySQL connection",
    "32898 New Interbase connection",
    "32892 New Birdstep RDM(Velocis) connection",
    "32983 New PostgreSQL connection",
    "33007 New MSSQL Server connection",
    "33008 New DB2 connection",
    "33009 New Ingres connection",
    "-",
    "33015 New Sand Analytic Server connection",
    "33016 New Sand Searchable Archive connection",
    "33018 New NORQ Server connection",
    "-",
    "33010 What´s this ?",
};
// A node whose drop runs its statement through the base.
class ADroppingNode : public ARecordingNode
{
public:
    using ATreeElement::RunDropStatement;
};
} // namespace

// Each flag is first set to the opposite of what is expected, so a pass shows that OnSetFocus
// wrote it and did not merely find it that way.
TEST_F(TreeNodeTest, PlainNodeFocusDisablesObjectCommandsAndEnablesConnecting)
{
    CMainFrame* pFrame = m_app->GetMainFrame();
    const UINT objectCommands[] = {32827, 32773, 32834, 32934, 32837, 32839, 32840, 32843, 32844, 32845,
                                   32851, 32846, 32847, 32848, 32852, 32854, 32910, 32875, 32876, 32870,
                                   32871, 32872, 32873, 32909, 32908, 32925, 32831, 32945, 32789, 32929,
                                   32930, 32937, 32939, 32938, 32920, 8757,  8758,  32953, 32924, 32947,
                                   32948, 32856, 8718,  32941, 8719,  8773,  8822};
    // Apart from 32833 and 32899 these are the ids of the "New ... connection" entries in
    // kTerminatingEntries, so both lists have to change together when such an entry comes or goes.
    const UINT connectCommands[] = {32833, 32787, 32899, 32826, 32898, 32892, 32983,
                                    33007, 33008, 33009, 33015, 33016, 33018};
    for (UINT nId : objectCommands)
        pFrame->SetCommandEnabled(nId, TRUE);
    for (UINT nId : connectCommands)
        pFrame->SetCommandEnabled(nId, FALSE);

    ARecordingNode* pNode = Add("plain", nullptr);
    pNode->OnSetFocus();
    for (UINT nId : objectCommands)
        EXPECT_FALSE(pFrame->IsCommandEnabled(nId)) << nId;
    for (UINT nId : connectCommands)
        EXPECT_TRUE(pFrame->IsCommandEnabled(nId)) << nId;

    // A clone keeps Remove files/clones.
    pNode->SetClone(TRUE);
    // SetClone enables this command by itself, as the clone mask test shows. Switching it off
    // again leaves OnSetFocus as the only call that can turn it on before the check.
    pFrame->SetCommandEnabled(32925, FALSE);
    pNode->OnSetFocus();
    EXPECT_TRUE(pFrame->IsCommandEnabled(32925));
}

TEST_F(TreeNodeTest, ContextMenuHasTheBaseEntriesThenTheTerminatingOnesInOrder)
{
    ARecordingNode* pNode = Add("plain", nullptr);
    // Entries are added to whatever the menu holds, so it is emptied before each right click;
    // otherwise the exact comparison would also see older entries.
    m_pWorkBar->ResetPopupMenu();
    pNode->OnRClick();
    pNode->TerminateMenu();
    std::vector<std::string> expected = {"32828 Copy text of TreeElement", "32833 Connectionfolder"};
    expected.insert(expected.end(), kTerminatingEntries.begin(), kTerminatingEntries.end());
    EXPECT_EQ(MenuEntries(*m_pWorkBar->GetPopupMenu()), expected);
    EXPECT_EQ(m_pTree->GetSelectedItem(), pNode->GetTreeItem()) << "the right click selects the node";

    // TerminateMenu is not called for the clone, so the list ends with the entry the clone itself
    // adds after the two base ones.
    pNode->SetClone(TRUE);
    m_pWorkBar->ResetPopupMenu();
    pNode->OnRClick();
    const std::vector<std::string> clone = MenuEntries(*m_pWorkBar->GetPopupMenu());
    EXPECT_EQ(clone, (std::vector<std::string>{"32828 Copy text of TreeElement", "32833 Connectionfolder",
                                               "1143 Remove clone object"}));
}

// SetClone adds bit 4 to the mask and enables command 32925 even when it is passed FALSE; only
// IsClone follows the argument.
TEST_F(TreeNodeTest, SetCloneAddsMaskBit4WhateverTheFlag)
{
    ARecordingNode* pNode = Add("node", nullptr);
    // Drop is bit 1 and compile bit 8, so the mask starts as 9 and SetClone(FALSE) makes it 13.
    pNode->SetMultiSelectCommands(ATreeElement::kMultiDrop | ATreeElement::kMultiCompile);
    EXPECT_FALSE(pNode->AllowsMultiSelectCommand(ATreeElement::kMultiRemoveFromProject));
    m_app->GetMainFrame()->SetCommandEnabled(32925, FALSE);
    pNode->SetClone(FALSE);
    EXPECT_EQ(pNode->GetMultiSelectCommands(), 1 | 4 | 8);
    EXPECT_TRUE(m_app->GetMainFrame()->IsCommandEnabled(32925));
    EXPECT_FALSE(pNode->IsClone());
    pNode->SetClone(TRUE);
    // Setting the mask replaces it, so bit 8 goes, but for a clone bit 4 is put back: 1 becomes 5.
    pNode->SetMultiSelectCommands(ATreeElement::kMultiDrop);
    EXPECT_EQ(pNode->GetMultiSelectCommands(), 1 | 4) << "a clone always keeps bit 4";
}

TEST_F(TreeNodeTest, HelpShowsTheIdUnderShowHelpThenThePopupTopic)
{
    ARecordingNode* pNode = Add("table", nullptr);
    pNode->SetElementType(128);
    std::vector<std::string> boxes;
    // The hook answers in place of a real message box, which would wait for a user, and keeps
    // title and text for the comparison.
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR lpszTitle, UINT)
        {
            boxes.push_back(std::string(lpszTitle) + ": " + lpszText);
            return IDOK;
        });
    // The started program already holds its own help path: it is freed before the test's goes in.
    free(const_cast<char*>(m_app->m_pszHelpFilePath));
    m_app->m_pszHelpFilePath = strdup("/nonexistent/tarvik.hlp"); // freed by the application
    // Requests pile up in one record, so it is emptied before each ShowHelp for the count of one
    // to mean this call alone.
    AfxClearShellRequests();
    m_pWorkBar->SetContextMenuPoint(CPoint(40, 60));
    pNode->ShowHelp();
    EXPECT_TRUE(boxes.empty()) << "without SHOWHELP no id is shown";
    std::vector<AFX_SHELL_REQUEST> requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The program starts in HTML help mode; the pop-up topic of WinHelp serves the other one.
    ASSERT_TRUE(m_app->IsHtmlHelp());
    EXPECT_STREQ(requests[0].strSource, "HtmlHelp");
    EXPECT_EQ(requests[0].nCommand, UINT(HH_HELP_CONTEXT));
    EXPECT_EQ(requests[0].dwData, ULONG_PTR(10128)) << "element type 128 + 10000";

    // SHOWHELP stays in force once processed, so the run without it has to come first. From here
    // ShowHelp shows the id in a box and still opens the topic.
    m_app->ProcessShellCommand({"tarvik", "SHOWHELP"});
    AfxClearShellRequests();
    pNode->ShowHelp();
    EXPECT_EQ(boxes, (std::vector<std::string>{"TarvikSQL Information: HelpID : 10128"}));
    requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 1u) << "the topic follows the box";
    EXPECT_EQ(requests[0].dwData, ULONG_PTR(10128));
}

TEST_F(TreeNodeTest, GeneratorsGoToTheTailOfTheApplicationsListWhichOwnsThem)
{
    ARecordingNode* pNode = Add("table", nullptr);
    // The count covers all living generators, not just this test's, so the end is compared with
    // this starting value rather than with zero.
    const int nAlive = ARecordingDDL::Alive();
    auto* pFirst = new ARecordingDDL(nullptr, "S", "A");
    auto* pSecond = new ARecordingDDL(nullptr, "S", "B");
    pNode->AddToExtractList(pFirst);
    // The call needs no node: it reaches the same application list as the call through pNode and
    // lands behind it.
    ATreeElement::AddToExtractList(pSecond);
    // A null generator is ignored: the count below stays at two.
    ATreeElement::AddToExtractList(nullptr);
    AExtractList* pList = m_app->GetExtractList();
    ASSERT_EQ(pList->GetCount(), 2);
    EXPECT_EQ(pList->GetAt(0), pFirst);
    EXPECT_EQ(pList->GetAt(1), pSecond);
    EXPECT_EQ(pList->GetAt(2), nullptr);
    // The list owns the generators, so the test does not delete them itself; pFirst and pSecond
    // dangle after this line.
    pList->RemoveAll();
    EXPECT_EQ(ARecordingDDL::Alive(), nAlive) << "emptying the list deletes its generators";
}

// A confirmed drop on a connection without autocommit was never committed and went back at
// disconnect: with bCommit the drop is committed, a refused statement or commit rolled back.
TEST_F(TreeNodeTest, ADropStatementIsCommittedOrRolledBackWhenAskedTo)
{
    struct Case
    {
        const char* id;
        BOOL bCommit;
        bool bStatementFails;
        // What the fake connection's commit returns: 1 when it succeeds, 0 when the server refuses
        // it.
        int nCommitResult;
        BOOL bResult;
        std::vector<std::string> ends; // the connection's commits and rollbacks, in order
        const char* pszOutput;
    };
    // A refused statement goes straight to the rollback without trying a commit, while a refused
    // commit is followed by one. With bCommit FALSE neither is called and the result depends on
    // the statement alone.
    const Case cases[] = {
        {"committed", TRUE, false, 1, TRUE, {"commit"}, "Table T dropped"},
        {"refused statement", TRUE, true, 1, FALSE, {"rollback"}, "no such table"},
        {"refused commit",
         TRUE,
         false,
         0,
         FALSE,
         {"commit", "rollback"},
         "T has not been dropped: the server did not commit the drop, so it was rolled back."},
        {"the connection ends its transactions itself", FALSE, false, 1, TRUE, {}, "Table T dropped"},
    };
    const AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(AFakeCursor::ForFakeConnections);
    for (const Case& c : cases)
    {
        AFakeConnection connection(DBKIND_DB2, "DB2");
        connection.SetCommitResult(c.nCommitResult);
        // Only the failing case scripts a result; in the others the fake connection lets the
        // statement succeed.
        if (c.bStatementFails)
            connection.AddResult("DROP TABLE T",
                                 AFakeResult::Error(AFakeResult::FAIL_EXECUTE, "no such table"));
        auto* pNode = new ADroppingNode;
        pNode->SetName("T");
        pNode->SetConnection(&connection);
        ASSERT_TRUE(pNode->InsertIntoTree(m_pTree, nullptr));
        m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
        // The first and last cases expect the same text, so output left from an earlier case could
        // satisfy the search below.
        m_app->GetMainFrame()->ClearOutput();
        // Drops whatever was recorded while the node was set up, so the events read below begin
        // with the drop.
        connection.ClearRecord();
        EXPECT_EQ(pNode->RunDropStatement("DROP TABLE T", "Table T dropped", c.bCommit), c.bResult) << c.id;
        std::vector<std::string> ends;
        // Other recorded events are skipped; commits and rollbacks keep their order, which tells
        // "commit, rollback" from the reverse.
        for (const CString& event : connection.Events())
            if (event == "commit" || event == "rollback")
                ends.emplace_back(event.GetString());
        EXPECT_EQ(ends, c.ends) << c.id;
        const CString output = m_app->GetMainFrame()->GetOutputBar()->GetMessageText();
        EXPECT_NE(output.Find(c.pszOutput), -1) << c.id << ": " << output.GetString();
        // The node was given the address of a connection local to this pass, so it leaves the tree
        // before that connection is destroyed.
        m_pWorkBar->RemoveElement(pNode, TRUE, FALSE);
    }
    // The cursor factory is shared by the whole test program, so the previous one is put back for
    // the tests that follow.
    AUtilSetCursorFactoryForTest(previous);
}

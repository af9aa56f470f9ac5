// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the command menu's needs-connection graying against the started program's work tree:
// the work tree's current node decides when the entry is appended.
#include "AMenu/AMenu.h"

#include "AFakeConnection.h"
#include "Tree/ATreeProject.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "TreeNodeTestSupport.h"

#include <gtest/gtest.h>

TEST_F(TreeNodeTest, EntryNeedingAConnectionIsGrayedWhenTheCurrentNodeHasNone)
{
    AFakeConnection connection;
    ARecordingFolderNode* pConnected = AddFolder("connected", nullptr, &connection);
    ARecordingNode* pPlain = Add("plain", nullptr);
    struct Case
    {
        const char* id;
        ATreeElement* pCurrent; // null: the project node
        bool bGrayed;
    };
    const Case cases[] = {
        {"node with a connection", pConnected, false},
        {"node without one", pPlain, true},
        {"the project node has none either", nullptr, true},
    };
    for (const Case& c : cases)
    {
        m_pWorkBar->SetActiveElement(c.pCurrent ? c.pCurrent->GetTreeItem()
                                                : m_pWorkBar->GetProjectElement()->GetTreeItem());
        ASSERT_EQ(m_pWorkBar->PeekActiveElement(), c.pCurrent ? c.pCurrent : m_pWorkBar->GetProjectElement())
            << c.id;
        AMenu menu;
        menu.AppendCommand(32837, 0, TRUE);                  // browse data, needs a connection
        menu.AppendCommand(32828);                           // copy text, does not
        menu.AppendCommand(0, 32852, -1, TRUE, TRUE, FALSE); // second form, checked as well
        menu.AppendCommand(47111, 886, TRUE);                // outside the table: the same rule
        EXPECT_EQ((menu.GetMenuState(32837, MF_BYCOMMAND) & MF_GRAYED) != 0, c.bGrayed) << c.id;
        EXPECT_EQ(menu.GetMenuState(32828, MF_BYCOMMAND) & MF_GRAYED, 0u) << c.id;
        EXPECT_EQ((menu.GetMenuState(32852, MF_BYCOMMAND) & MF_GRAYED) != 0, c.bGrayed) << c.id;
        EXPECT_TRUE(menu.GetMenuState(32852, MF_BYCOMMAND) & MF_CHECKED) << c.id;
        EXPECT_EQ((menu.GetMenuState(47111, MF_BYCOMMAND) & MF_GRAYED) != 0, c.bGrayed) << c.id;
    }
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the project folder node: its label from the name, menu, enable flags and clone.
#include "Tree/ATreeFolder.h"

#include "CMainFrame.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "TreeNodeTestSupport.h"

#include <gtest/gtest.h>

// The label is the part after the last separator, and both the backslash and the slash count:
// C:\work\reports and /home/ann/scripts give reports and scripts. GetName follows the label, while
// GetFullName keeps the text as it was passed in.
TEST_F(TreeNodeTest, FolderShowsTheLastPartOfItsNameAndKeepsTheFullName)
{
    struct Case
    {
        const char* pszName;
        const char* pszLabel;
        const char* pszFullName;
    } cases[] = {
        {"", "unnamed folder", ""},
        {"plain", "plain", "plain"},
        {"C:\\work\\reports", "reports", "C:\\work\\reports"},
        {"/home/ann/scripts", "scripts", "/home/ann/scripts"},
    };
    for (const Case& c : cases)
    {
        const CString strName = c.pszName;
        // InsertNewFolder gets no parent, so the selection is put back on the project before each
        // row.
        m_pTree->SelectItem(m_pWorkBar->GetProjectElement()->GetTreeItem());
        // An empty row passes a null pointer instead of an empty string. The node then shows a
        // default label, but its full name stays empty.
        auto* pFolder =
            static_cast<ATreeFolder*>(m_pWorkBar->InsertNewFolder(*c.pszName ? &strName : nullptr));
        ASSERT_NE(pFolder, nullptr) << c.pszName;
        EXPECT_STREQ(m_pTree->GetItemText(pFolder->GetTreeItem()), c.pszLabel) << c.pszName;
        EXPECT_STREQ(pFolder->GetName(), c.pszLabel) << "the label becomes the name";
        EXPECT_STREQ(pFolder->GetFullName(), c.pszFullName) << c.pszName;
        EXPECT_EQ(pFolder->GetElementType(), 2);
        EXPECT_EQ(pFolder->GetImage(), 43);
        EXPECT_TRUE(pFolder->GetChildrenLoaded());
        EXPECT_FALSE(pFolder->HasDummyElement());
    }
}

TEST_F(TreeNodeTest, FolderMenuFlagsAndClone)
{
    ATreeElement* pFolder = m_pWorkBar->InsertNewFolder(nullptr);
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(MenuOf(pFolder),
              (std::vector<std::string>{"32828 Copy text of TreeElement", "32833 Connectionfolder", "-",
                                        "32827 Edit &text of TreeElement\tF2", "32789 New folder",
                                        "32945 &Delete folder", "32831 Add files to project"}));
    CMainFrame* pFrame = m_app->GetMainFrame();
    pFolder->OnSetFocus();
    // The list goes beyond the menu: 32787 and 33007 are enabled on focus although the menu above
    // has no entry for them.
    for (UINT nId : {32827u, 32833u, 32831u, 32789u, 32945u, 32787u, 33007u})
        EXPECT_TRUE(pFrame->IsCommandEnabled(nId)) << nId;
    EXPECT_FALSE(pFrame->IsCommandEnabled(8822)) << "no properties";

    // A clone takes the item text as its name and goes under the new parent; the caller
    // registers it.
    m_pTree->SetItemText(pFolder->GetTreeItem(), "renamed");
    // A second folder serves as the target, so the parent check can tell the new parent from the
    // source.
    ATreeElement* pTarget = m_pWorkBar->InsertNewFolder(nullptr);
    ATreeElement* pClone = pFolder->Clone(pTarget, nullptr);
    ASSERT_NE(pClone, nullptr);
    EXPECT_TRUE(pClone->IsClone());
    EXPECT_EQ(pClone->GetParentElement(), pTarget);
    EXPECT_STREQ(m_pTree->GetItemText(pClone->GetTreeItem()), "renamed");
    // The clone already has a tree item here but is unknown to the work bar, which is why
    // AddElement has to follow.
    EXPECT_EQ(m_pWorkBar->FindElement(pClone), nullptr);
    m_pWorkBar->AddElement(pClone, pClone->GetTreeItem());
}

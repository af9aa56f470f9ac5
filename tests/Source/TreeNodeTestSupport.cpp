// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Support of the tree-node tests: the started program, recording nodes and filter entries.
#include "TreeNodeTestSupport.h"

#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/ATraceFile.h"
#include "Tree/ATreeFilterClass.h"
#include "Tree/ATreeFilterElementClass.h"
#include "Tree/ATreeFilterElementRestrictionClass.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

// Starts the whole program for a tree-node test and gives the test short ways to add nodes, filter
// entries and restrictions and to read back menus and the trace. The base fixture comes first,
// then the recorded events are cleared, as they are static and would carry over from the previous
// test. The program has to be started before its work bar and tree can be fetched, and the helpers
// rely on both pointers.
void TreeNodeTest::SetUp()
{
    WorkBarTest::SetUp();
    ARecordingNode::Events().clear();
    m_app = std::make_unique<CTarvikApp>();
    Start(*m_app);
    m_pWorkBar = m_app->GetWorkBarDlg();
    ASSERT_NE(m_pWorkBar, nullptr);
    m_pTree = m_pWorkBar->GetWorkTree();
}

void TreeNodeTest::TearDown()
{
    ATreeFilterClass filter;
    // The program-wide filter outlives the test, and RemoveAllElements acts only on an active
    // filter, so it is switched on first; the removal then switches it off.
    filter.SetFilterActive(TRUE);
    filter.RemoveAllElements();
    // The main window goes while the application object still exists.
    if (m_app && m_app->GetMainFrame())
        m_app->GetMainFrame()->DestroyWindow();
    m_app.reset();
    WorkBarTest::TearDown();
}

// Image and child count are set before the node enters the tree. If the insertion fails the node
// is deleted and null returned; otherwise the work bar is given the node with its tree item.
ARecordingNode* TreeNodeTest::Add(const char* pszName, ATreeElement* pParent, int nImage, int nChildCount)
{
    auto* pNode = new ARecordingNode;
    pNode->SetName(pszName);
    pNode->m_nNodeImage = nImage;
    pNode->m_nChildCount = nChildCount;
    if (!pNode->InsertIntoTree(m_pTree, pParent))
    {
        delete pNode;
        return nullptr;
    }
    m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
    return pNode;
}

ARecordingFolderNode* TreeNodeTest::AddFolder(const char* pszName, ATreeElement* pParent,
                                              AConnection* pConnection, int nImage)
{
    auto* pNode = new ARecordingFolderNode;
    pNode->SetName(pszName);
    pNode->m_nNodeImage = nImage;
    pNode->m_nChildCount = -1;
    pNode->SetConnection(pConnection);
    // Unlike in Add, a failed insertion is only reported as a test failure and the node is still
    // returned.
    EXPECT_TRUE(pNode->InsertIntoTree(m_pTree, pParent)) << pszName;
    m_pWorkBar->AddElement(pNode, pNode->GetTreeItem());
    return pNode;
}

ATreeFilterElementClass* TreeNodeTest::AddEntry(int nKind, BOOL bHide)
{
    // A default filter object reaches the program-wide filter, so the entry stays in force after
    // this local object is gone, until TearDown removes it. The kind is stored as decimal text, 18
    // as "18".
    ATreeFilterClass filter;
    auto* pEntry = new ATreeFilterElementClass(FALSE);
    CString strId;
    strId.Format("%i", nKind);
    pEntry->SetElementID(strId);
    pEntry->SetHideNode(bHide);
    filter.GetElements()->AddTail(pEntry);
    filter.SetFilterActive(TRUE);
    return pEntry;
}

void TreeNodeTest::AddRestriction(ATreeFilterElementClass* pEntry, const char* pszPattern)
{
    auto* pRestriction = new ATreeFilterElementRestrictionClass;
    pRestriction->SetRestriction(pszPattern);
    pEntry->GetRestrictions()->AddTail(pRestriction);
}

CString TreeNodeTest::Text(HTREEITEM hItem)
{
    return m_pTree->GetItemText(hItem);
}

std::string TreeNodeTest::TraceText()
{
    ATraceFile* pFile = ATraceFile::GetCurrent();
    return pFile ? tarvik::test::ReadFile(std::string(pFile->GetPath())) : std::string();
}

std::vector<std::string> TreeNodeTest::MenuOf(ATreeElement* pNode)
{
    // Without the reset, entries of an earlier right click could mix with those of this node.
    m_pWorkBar->ResetPopupMenu();
    pNode->OnRClick();
    return MenuEntries(*m_pWorkBar->GetPopupMenu());
}

std::vector<std::string> TreeNodeTest::MenuEntries(AMenu& menu)
{
    std::vector<std::string> entries;
    for (UINT i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        const UINT nId = menu.GetMenuItemID(static_cast<int>(i));
        // A separator has the ID 0 and is listed as "-"; other entries read as ID, blank and
        // caption.
        if (nId == 0)
        {
            entries.emplace_back("-");
            continue;
        }
        CString strCaption;
        menu.GetMenuString(i, strCaption, MF_BYPOSITION);
        entries.push_back(std::to_string(nId) + " " + std::string(strCaption));
    }
    return entries;
}

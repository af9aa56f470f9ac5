// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Support of the work bar tests: the program start with its work bar and the nodes put into it.
#include "WorkBarTestSupport.h"

#include "Windows/AClassRegistrar.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "support/TestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WinMenu.h"

#include <gtest/gtest.h>

void WorkBarTest::SetUp()
{
    StartedProgramTest::SetUp();
    // The event list is static and shared by the test nodes, so events of an earlier test would
    // otherwise show up in this one.
    ATestNode::Events().clear();
}

void WorkBarTest::Start(CTarvikApp& app)
{
    // A failed ASSERT leaves only Start, not the calling test, which goes on to use the work bar
    // unless it checks for a fatal failure itself.
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.GetWorkBarDlg(), nullptr);
}

ATestNode* WorkBarTest::AddNode(AWorkBarDlg& workBar, const char* pszName, ATestNode* pParent,
                                AConnection* pConnection, int nElementType)
{
    auto* pNode = new ATestNode;
    pNode->SetName(pszName);
    pNode->SetElementType(nElementType);
    // pConnection is ignored for a child: a test that passes one together with a parent will not
    // see it on the node.
    if (pParent == nullptr)
        pNode->SetConnection(pConnection);
    EXPECT_TRUE(pNode->Create(workBar.GetWorkTree(), pszName, 0, 0, pParent)) << pszName;
    // Registering needs the tree item, which the node has only after Create, so the two calls
    // cannot change places.
    workBar.AddElement(pNode, pNode->GetTreeItem());
    return pNode;
}

std::vector<std::string> WorkBarTest::MenuLines(HMENU hMenu)
{
    std::vector<std::string> lines;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i)
    {
        const UINT nId = ::GetMenuItemID(hMenu, i);
        // A separator has the command id 0, so an entry whose own id is 0 would be listed as "-"
        // too.
        if (nId == 0)
        {
            lines.emplace_back("-");
            continue;
        }
        char szCaption[256] = {};
        ::GetMenuString(hMenu, static_cast<UINT>(i), szCaption, sizeof szCaption, MF_BYPOSITION);
        const UINT nState = ::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
        lines.push_back(std::to_string(nId) + " " + szCaption + ((nState & MF_GRAYED) ? " (grayed)" : ""));
    }
    return lines;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Support of the work bar tests: the program start with its work bar and the nodes put into it.
#include "WorkBarTestSupport.h"

#include "AClassRegistrar.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "support/TestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

void WorkBarTest::SetUp()
{
    StartedProgramTest::SetUp();
    ATestNode::Events().clear();
}


void WorkBarTest::Start(CTarvikApp& app)
{
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.GetWorkBarDlg(), nullptr);
}

ATestNode* WorkBarTest::AddNode(AWorkBarDlg& workBar, const char* pszName, ATestNode* pParent,
                                AConnection* pConnection, int nElementType)
{
    auto* pNode = new ATestNode;
    pNode->SetName(pszName);
    pNode->SetElementType(nElementType);
    if (pParent == nullptr)
        pNode->SetConnection(pConnection);
    EXPECT_TRUE(pNode->Create(workBar.GetWorkTree(), pszName, 0, 0, pParent)) << pszName;
    workBar.AddElement(pNode, pNode->GetTreeItem());
    return pNode;
}

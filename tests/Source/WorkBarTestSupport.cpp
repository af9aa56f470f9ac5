// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Support of the work bar tests: the program start and the recording test node.
#include "WorkBarTestSupport.h"

#include "AClassRegistrar.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "support/TestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

IMPLEMENT_DYNCREATE(ATestNode, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATestNode);

std::vector<std::string>& ATestNode::Events()
{
    static std::vector<std::string> events;
    return events;
}

void WorkBarTest::SetUp()
{
    UiTest::SetUp();
    ATestNode::Events().clear();
    CResourceManager::Instance().RemoveAllFolders();
    ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    const std::string xml = tarvik::test::ReadFile(TARVIK_PROGRAM_RESOURCE_DIR "/../../share/preference.xml");
    ASSERT_TRUE(tarvik::test::WriteFile(tarvik::test::SettingsFolder() + "/preference.xml", xml));
}

void WorkBarTest::TearDown()
{
    AfxSetMessageBoxHook({});
    UnregisterClass("TarvikSQLClass", nullptr);
    UiTest::TearDown();
    CResourceManager::Instance().RemoveAllFolders();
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

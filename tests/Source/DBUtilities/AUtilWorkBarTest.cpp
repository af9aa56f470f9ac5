// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's work bar helpers: whether the current node has a connection, and nodes made
// from the class names the registry knows.
#include "DBUtilities/AUtil.h"

#include "Windows/AClassRegistrar.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Connection/AConnection.h"
#include "WorkBarTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

TEST_F(WorkBarTest, IsConnectedNeedsAWorkBarACurrentNodeAndItsConnection)
{
    CTarvikApp app;
    EXPECT_FALSE(AUtil().IsConnected()) << "no main frame, no work bar";
    Start(app);
    AWorkBarDlg& workBar = *app.GetWorkBarDlg();
    EXPECT_FALSE(AUtil().IsConnected()) << "no current node";

    AConnection connection;
    ATestNode* pProject = AddNode(workBar, "project", nullptr);
    ATestNode* pRoot = AddNode(workBar, "root", nullptr, &connection, 120);
    ATestNode* pTable = AddNode(workBar, "table", pRoot);
    workBar.GetWorkTree()->SelectItem(pProject->GetTreeItem());
    EXPECT_FALSE(AUtil().IsConnected()) << "current node without a connection";
    workBar.GetWorkTree()->SelectItem(pTable->GetTreeItem());
    EXPECT_TRUE(AUtil().IsConnected()) << "a child works on its root's connection";
    EXPECT_EQ(workBar.PeekActiveElement(), pTable);
    app.GetMainFrame()->DestroyWindow();
}

TEST_F(WorkBarTest, NodesAreMadeOnlyFromRegisteredNamesAsWritten)
{
    struct Case
    {
        const char* pszName;
        bool bMade;
    } cases[] = {
        {"ATestNode", true},    {"atestnode", false}, // the case of a letter makes another name
        {"ATestNode ", false},  {"", false},
        {"ANoSuchNode", false}, {"CObject", false}, // a runtime class, but not a registered node class
    };
    AUtil util;
    for (const Case& c : cases)
    {
        std::unique_ptr<ATreeElement> byText(util.CreateElementByClassName(c.pszName));
        std::unique_ptr<ATreeElement> byString(util.CreateElementByClassName(CString(c.pszName)));
        EXPECT_EQ(byText != nullptr, c.bMade) << c.pszName;
        EXPECT_EQ(byString != nullptr, c.bMade) << c.pszName;
        if (byText)
        {
            EXPECT_TRUE(byText->IsKindOf(RUNTIME_CLASS(ATestNode))) << c.pszName;
            EXPECT_STREQ(byText->GetClassName(), "ATestNode");
            EXPECT_EQ(byText->GetTreeItem(), nullptr) << "a made node is not inserted yet";
        }
    }
    EXPECT_EQ(util.CreateElementByClassName(static_cast<LPCTSTR>(nullptr)), nullptr);

    // A later registration under a name replaces the earlier one.
    AClassRegistrar::Register(RUNTIME_CLASS(ATreeElement), "ALaterNode");
    AClassRegistrar::Register(RUNTIME_CLASS(ATestNode), "ALaterNode");
    std::unique_ptr<ATreeElement> later(util.CreateElementByClassName("ALaterNode"));
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(later->IsKindOf(RUNTIME_CLASS(ATestNode)));
    AClassRegistrar::GetClassMap().RemoveKey("ALaterNode");
}

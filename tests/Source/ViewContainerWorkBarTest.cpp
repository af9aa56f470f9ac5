// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the open-window list entry together with the work bar: a new window takes the current
// node's kind, name and connection unless a document name is pending, and the application finds a
// window's name through its frame.
#include "Windows/ViewContainer.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Connection/AConnection.h"
#include "TabView/CViewManager.h"
#include "WorkBarTestSupport.h"

#include "ui/CMDIChildWnd.h"
#include "ui/CView.h"

#include <gtest/gtest.h>

// The table node is added without a connection of its own, yet each container reports the root's,
// so the lookup has to go through the parent. The cases also show that a pending document name
// replaces the node's name and sets the type to 0 while the connection is still taken from the
// node.
TEST_F(WorkBarTest, NewWindowIsNamedAfterTheCurrentNode)
{
    CTarvikApp app;
    Start(app);
    AWorkBarDlg& workBar = *app.GetWorkBarDlg();
    AConnection connection;
    ATestNode* pRoot = AddNode(workBar, "root", nullptr, &connection, 120);
    ATestNode* pTable = AddNode(workBar, "EMP", pRoot, nullptr, 130);
    pTable->SetSchema("SCOTT");
    pTable->SetObjectName("EMP");
    workBar.GetWorkTree()->SelectItem(pTable->GetTreeItem());

    struct Case
    {
        BOOL bAlter;
        const char* pszPending;
        const char* pszName;
        int nType;
    } const cases[] = {
        {TRUE, "", "SCOTT.EMP", 130},
        {FALSE, "", "SCOTT.<undefined>", 130},
        {TRUE, "Output of SCOTT", "Output of SCOTT", 0},
    };
    // The pending name is set anew in each round because creating a container uses it up. With
    // alter mode off the schema stays and the object name becomes a placeholder, so EMP gives
    // "SCOTT.<undefined>".
    for (const Case& c : cases)
    {
        app.SetAlterMode(c.bAlter);
        app.SetNextDocumentName(c.pszPending);
        ViewContainer container(nullptr);
        EXPECT_EQ(container.GetDisplayName(), c.pszName) << c.pszName;
        EXPECT_EQ(container.GetElementType(), c.nType) << c.pszName;
        EXPECT_EQ(container.GetConnection(), &connection) << c.pszName;
    }
    // The selected node and the form element are both pTable here, and the last case's pending
    // name is already used up.
    app.SetFormElement(pTable, TRUE);
    ViewContainer container(nullptr);
    container.SetObjectFromSelection();
    EXPECT_EQ(container.GetSchema(), "SCOTT");
    EXPECT_EQ(container.GetObjectName(), "EMP");
    // pTable must not be used after this line. The application has to forget it too, or the next
    // form would be given a removed node.
    workBar.RemoveElement(pTable, TRUE, FALSE);
    EXPECT_EQ(app.GetFormElement(), nullptr) << "a removed node is no longer handed to the next form";
    app.GetMainFrame()->DestroyWindow();
}

TEST_F(WorkBarTest, DocumentNameOfAWindowIsFoundThroughItsFrameAndItsTabFollowsRenames)
{
    CTarvikApp app;
    Start(app);
    ASSERT_TRUE(app.OpenProcedureTemplate());
    CMDIChildWnd* pChild = app.GetMainFrame()->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    CWnd* pView = pChild->GetActiveView();
    ASSERT_NE(pView, nullptr);
    // Set only after the template is open, so that the container created on the next line is the
    // one that takes the name.
    app.SetNextDocumentName("SCOTT.PROC1");
    auto* pContainer = new ViewContainer(pView);
    const CString* pName = app.GetDocumentNameOfWindow(pView);
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(*pName, "SCOTT.PROC1");
    EXPECT_EQ(app.GetDocumentNameOfWindow(app.GetMainFrame()), nullptr)
        << "no open window holds the main frame";

    pContainer->SetTitle("SCOTT.PROC1 (altered)");
    CViewManager* pTabs = app.GetMainFrame()->GetViewManager();
    ASSERT_EQ(pTabs->GetViewCount(), 1);
    EXPECT_EQ(pTabs->GetViewTitle(0), "SCOTT.PROC1 (altered)") << "the rename reaches the window's tab";
    // Deleted while the main frame, and with it pView, still exists.
    delete pContainer;
    app.GetMainFrame()->DestroyWindow();
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the window tabs of the started program: one tab per MDI child window that follows the
// children as they come, change their titles and go, a tab that activates its window, and the
// file-tabs command that switches the bar and the frame's window-tabs flag.
#include "Source/CStateCmdUI.h"
#include "Source/MainFrameTestSupport.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"

#include "ui/CMDIChildWnd.h"
#include "ui/CMultiDocTemplate.h"

namespace
{
using CViewManagerTest = StartedProgramTest;

CString TabText(CTabCtrl& tabs, int nTab)
{
    char buffer[260] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = int(sizeof(buffer));
    EXPECT_TRUE(tabs.GetItem(nTab, &item)) << nTab;
    return buffer;
}

CString Title(CWnd* pWnd)
{
    CString str;
    pWnd->GetWindowText(str);
    return str;
}

} // namespace

TEST_F(CViewManagerTest, TabsFollowTheChildWindowsAndATabActivatesItsWindow)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CViewManager* pBar = pFrame->GetViewManager();
    ASSERT_NE(pBar->GetSafeHwnd(), nullptr);
    EXPECT_EQ(pBar->GetDlgCtrlID(), int(CMainFrame::kIdWindowTabs));
    EXPECT_TRUE(pFrame->AreWindowTabsOn());
    EXPECT_FALSE(pBar->IsVisible()) << "the start toggles the new bar once";
    EXPECT_EQ(pBar->GetViewCount(), 0);

    ASSERT_TRUE(app.OpenProcedureTemplate());
    CMDIChildWnd* pFirst = pFrame->MDIGetActive();
    ASSERT_TRUE(app.OpenFunctionTemplate());
    CMDIChildWnd* pSecond = pFrame->MDIGetActive();
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, pFirst);
    ASSERT_EQ(pBar->GetViewCount(), 2);
    EXPECT_FALSE(pFrame->IsChildWindowCreated()) << "each new document refreshed the tabs";
    EXPECT_TRUE(pBar->IsVisible()) << "a new document shows the bar while window tabs are on";

    CTabCtrl& tabs = pBar->GetTabCtrl();
    pBar->OnUpdateCmdUI(pFrame, FALSE);
    ASSERT_EQ(tabs.GetItemCount(), 2);
    EXPECT_STREQ(TabText(tabs, 0), Title(pFirst));
    EXPECT_STREQ(TabText(tabs, 1), Title(pSecond));
    EXPECT_FALSE(Title(pFirst).IsEmpty());
    EXPECT_EQ(tabs.GetCurSel(), 1) << "the tab of the active window is selected";

    tabs.SetCurFocus(0); // as a click on the first tab
    EXPECT_EQ(pFrame->MDIGetActive(), pFirst);
    pFirst->SetWindowText("Renamed window");
    pBar->OnUpdateCmdUI(pFrame, FALSE);
    EXPECT_STREQ(TabText(tabs, 0), "Renamed window");
    EXPECT_STREQ(pBar->GetViewTitle(0), "Renamed window");
    EXPECT_EQ(tabs.GetCurSel(), 0);

    pFirst->MDIDestroy();
    ASSERT_EQ(pBar->GetViewCount(), 1);
    EXPECT_EQ(tabs.GetItemCount(), 1);
    EXPECT_STREQ(TabText(tabs, 0), Title(pSecond));
    EXPECT_TRUE(pBar->IsVisible());
    pSecond->MDIDestroy();
    EXPECT_EQ(pBar->GetViewCount(), 0);
    EXPECT_EQ(tabs.GetItemCount(), 0);
    EXPECT_FALSE(pBar->IsVisible()) << "the last window gone hides the bar while window tabs are on";
    pFrame->DestroyWindow();
}

TEST_F(CViewManagerTest, FileTabsCommandSwitchesTheBarAndTheWindowTabsFlag)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CViewManager* pBar = pFrame->GetViewManager();
    auto checked = [&]
    {
        CStateCmdUI state(CMainFrame::kIdWindowTabs);
        state.DoUpdate(pFrame, TRUE);
        return state.m_nCheck;
    };
    EXPECT_EQ(checked(), 0);

    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdWindowTabs);
    EXPECT_TRUE(pBar->IsVisible());
    EXPECT_TRUE(pFrame->AreWindowTabsOn());
    EXPECT_EQ(checked(), 1);

    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdWindowTabs);
    EXPECT_FALSE(pBar->IsVisible());
    EXPECT_FALSE(pFrame->AreWindowTabsOn());
    EXPECT_EQ(checked(), 0);
    pFrame->RefreshWindowTabs();
    EXPECT_FALSE(pBar->IsVisible()) << "with window tabs off the bar does not show itself";

    // With window tabs off the last window going leaves the bar as it is.
    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdWindowTabs);
    pFrame->SetWindowTabsOff();
    ASSERT_TRUE(app.OpenProcedureTemplate());
    pFrame->MDIGetActive()->MDIDestroy();
    EXPECT_EQ(pBar->GetViewCount(), 0);
    EXPECT_TRUE(pBar->IsVisible());
    pFrame->DestroyWindow();
}

TEST_F(CViewManagerTest, AWindowWithoutTextOfItsOwnAlsoShowsTheTabBar)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CViewManager* pBar = pFrame->GetViewManager();
    ASSERT_FALSE(pBar->IsVisible());
    // Template 42 holds a document of the kind that keeps its data in its views.
    ASSERT_NE(app.GetTemplateMember(42)->OpenDocumentFile(nullptr), nullptr);
    EXPECT_TRUE(pBar->IsVisible());
    EXPECT_FALSE(pFrame->IsChildWindowCreated());
    pFrame->DestroyWindow();
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the docking bar's toolbar: its buttons follow the main window's command state, and an
// update aimed at any other frame (the mini frame its bar floats in) leaves them as they are; the
// work bar's toolbar is one.
#include "Windows/ADockToolBar.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "ui/CMiniFrameWnd.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class ADockToolBarTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        ASSERT_NE(m_pMain, nullptr);
        // The frame deletes itself with its window, which goes with the main window it belongs to.
        m_pMini = new CMiniFrameWnd;
        ASSERT_TRUE(
            m_pMini->CreateEx(0, nullptr, "floating", WS_POPUP | WS_CAPTION, CRect(0, 0, 200, 80), m_pMain));
        ASSERT_TRUE(m_bar.CreateEx(m_pMini));
        // A command the main frame handles.
        const UINT ids[] = {CMainFrame::kIdShowOutputBar};
        ASSERT_TRUE(m_bar.SetButtons(ids, 1));
    }
    void TearDown() override
    {
        if (m_pMain != nullptr)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    BOOL IsEnabled() { return m_bar.GetToolBarCtrl().IsButtonEnabled(CMainFrame::kIdShowOutputBar); }

    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    CMiniFrameWnd* m_pMini = nullptr;
    ADockToolBar m_bar;
};
} // namespace

TEST_F(ADockToolBarTest, ButtonsFollowTheMainWindowOnly)
{
    ASSERT_TRUE(IsEnabled());
    // The mini frame has no handler: a plain toolbar would disable the button here.
    m_bar.OnUpdateCmdUI(m_pMini, TRUE);
    EXPECT_TRUE(IsEnabled()) << "an update for another frame changes nothing";

    m_bar.GetToolBarCtrl().EnableButton(CMainFrame::kIdShowOutputBar, FALSE);
    m_bar.OnUpdateCmdUI(m_pMini, TRUE);
    EXPECT_FALSE(IsEnabled());
    m_bar.OnUpdateCmdUI(m_pMain, TRUE);
    EXPECT_TRUE(IsEnabled()) << "the main window's handler enables it";
}

TEST_F(ADockToolBarTest, TheWorkBarsToolBarIsTheDockingToolBar)
{
    // Symptom: the work bar held a plain toolbar, which an update aimed at the mini frame of a
    // floating bar disabled.
    AWorkBarDlg* pWorkBar = m_app.GetWorkBarDlg();
    ASSERT_NE(pWorkBar, nullptr);
    ADockToolBar* pBar = pWorkBar->GetDockToolBar();
    ASSERT_TRUE(pBar->CreateEx(m_pMini));
    const UINT ids[] = {CMainFrame::kIdShowOutputBar};
    ASSERT_TRUE(pBar->SetButtons(ids, 1));
    pBar->OnUpdateCmdUI(m_pMini, TRUE);
    EXPECT_TRUE(pBar->GetToolBarCtrl().IsButtonEnabled(CMainFrame::kIdShowOutputBar));

    // The work bar's idle update reaches it with the main window.
    pBar->GetToolBarCtrl().EnableButton(CMainFrame::kIdShowOutputBar, FALSE);
    pWorkBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(pBar->GetToolBarCtrl().IsButtonEnabled(CMainFrame::kIdShowOutputBar));
}

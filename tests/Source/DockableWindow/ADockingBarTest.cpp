// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's docking bars as sizing bars after a whole start of the program: rows
// shared by their bars, resizing by the mouse and over a restart, the gripper's close button and
// floating bars that follow their frame.
#include "DockableWindow/ADockingBar.h"

#include "DockableWindow/ADockingMiniFrame.h"
#include "DockableWindow/AOutputBar.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Source/MainFrameTestSupport.h"

#include "core/AfxRes.h"
#include "ui/CDockBar.h"
#include "ui/CDockContext.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

namespace
{
class ADockingBarTest : public StartedProgramTest
{
protected:
    // The bar's window rectangle in the frame's client coordinates.
    static CRect RectInFrame(CWnd* pWnd, CMainFrame* pFrame)
    {
        CRect rect;
        pWnd->GetWindowRect(&rect);
        pFrame->ScreenToClient(&rect);
        return rect;
    }
    // A drag with the left button from client point ptFrom of the bar by the distance move.
    static void Drag(CWnd* pBar, CPoint ptFrom, CSize move)
    {
        const CPoint ptTo = ptFrom + move;
        ASSERT_TRUE(AfxTestMouse(pBar, WM_LBUTTONDOWN, ptFrom.x, ptFrom.y, MK_LBUTTON));
        // The bar moves under the mouse while it grows, so every later point is taken from where
        // the drag began, in screen coordinates.
        CPoint ptScreenFrom(ptFrom);
        pBar->ClientToScreen(&ptScreenFrom);
        const CPoint ptMid = ptFrom + CSize(move.cx / 2, move.cy / 2);
        for (const CPoint& pt : {ptMid, ptTo})
        {
            CPoint ptNow(ptScreenFrom + (pt - ptFrom));
            pBar->ScreenToClient(&ptNow);
            ASSERT_TRUE(AfxTestMouse(pBar, WM_MOUSEMOVE, ptNow.x, ptNow.y, MK_LBUTTON));
            if (pt == ptTo)
            {
                ASSERT_TRUE(AfxTestMouse(pBar, WM_LBUTTONUP, ptNow.x, ptNow.y, 0));
            }
        }
    }
    static CRect ClientOf(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetClientRect(&rect);
        return rect;
    }
};
} // namespace

TEST_F(ADockingBarTest, DockedBarsShareTheirRowAndKeepTheirDepth)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    pFrame->MoveWindow(0, 0, 900, 640);
    const CRect rectClient = ClientOf(pFrame);
    CRect rectView;
    pFrame->GetClientRectForView(&rectView);

    // A lone bar takes the whole height at the left and, shown, the whole width at the bottom.
    ADockingBar* pWork = pFrame->GetWorkBar();
    EXPECT_EQ(RectInFrame(pWork, pFrame).Height(), rectView.Height());
    EXPECT_EQ(RectInFrame(pWork, pFrame).Width(), pWork->GetVertSize().cx);
    AOutputBar* pOutput = pFrame->GetOutputBar();
    pFrame->ShowOutputBar(TRUE);
    EXPECT_EQ(RectInFrame(pOutput, pFrame).Width(), rectClient.Width());
    EXPECT_EQ(RectInFrame(pOutput, pFrame).Height(), pOutput->GetHorzSize().cy);
    EXPECT_EQ(pOutput->GetHorzSize(), CSize(200, 100)) << "the row's length is not the bar's own size";

    // Its pane fills the inside above the sheet tabs and leaves the gripper's close button free.
    CRect rectPane;
    pOutput->GetOutputPane().GetWindowRect(&rectPane);
    pOutput->ScreenToClient(&rectPane);
    EXPECT_GT(rectPane.Width(), ClientOf(pOutput).Width() - 40);
    EXPECT_GT(rectPane.Height(), ClientOf(pOutput).Height() - 50);
    CRect rectOverlap;
    EXPECT_FALSE(rectOverlap.IntersectRect(&rectPane, pOutput->GetCloseButtonRect()));

    // Two bars of the row share its width in proportion to their lengths; hidden ones take none.
    ADockingBar* pWatch = pFrame->GetWatchList();
    pWatch->SetHorzSize(CSize(600, 140));
    pFrame->ShowWatchList(TRUE);
    const CRect rectOut = RectInFrame(pOutput, pFrame);
    const CRect rectWatch = RectInFrame(pWatch, pFrame);
    EXPECT_EQ(rectOut.left, 0);
    EXPECT_EQ(rectWatch.left, rectOut.right);
    EXPECT_EQ(rectWatch.right, rectClient.right);
    EXPECT_NEAR(rectWatch.Width(), 3 * rectOut.Width(), 3);
    EXPECT_EQ(rectOut.Height(), 100);
    EXPECT_EQ(rectWatch.Height(), 140);
    EXPECT_EQ(pOutput->HitTest(CPoint(ClientOf(pOutput).right - 1, 50)), ADockingBar::hitTrailing);
    EXPECT_EQ(pWatch->HitTest(CPoint(ClientOf(pWatch).right - 1, 50)), ADockingBar::hitNone) << "last in row";

    // The row follows the frame's width.
    pFrame->MoveWindow(0, 0, 700, 640);
    EXPECT_EQ(RectInFrame(pWatch, pFrame).right, ClientOf(pFrame).right);
    EXPECT_EQ(RectInFrame(pOutput, pFrame).right, RectInFrame(pWatch, pFrame).left);
    pFrame->DestroyWindow();
}

TEST_F(ADockingBarTest, DraggingTheInnerEdgeSetsTheDepthWithinLimits)
{
    struct Case
    {
        const char* id;
        bool bWorkBar; // else the output bar at the bottom
        CSize move;
        int nExpected; // -1: as far as the view's room allows; -2: the depth it opened with + 40
    };
    const Case cases[] = {
        {"bottom bar dragged up grows", false, CSize(0, -60), 160},
        {"bottom bar dragged down shrinks", false, CSize(0, 40), 60},
        {"bottom bar stops at its least depth", false, CSize(0, 400), 32},
        {"bottom bar stops where the view has no room", false, CSize(0, -3000), -1},
        {"left bar dragged right grows", true, CSize(40, 0), -2},
        {"left bar stops where the view has no room", true, CSize(3000, 0), -1},
    };
    for (const Case& c : cases)
    {
        CTarvikApp app;
        ASSERT_TRUE(app.InitInstance()) << c.id;
        CMainFrame* pFrame = app.GetMainFrame();
        pFrame->MoveWindow(0, 0, 900, 640);
        pFrame->ShowOutputBar(TRUE);
        ADockingBar* pBar = c.bWorkBar ? pFrame->GetWorkBar() : pFrame->GetOutputBar();
        CRect rectView;
        pFrame->GetClientRectForView(&rectView);
        const CRect rectBar = RectInFrame(pBar, pFrame);
        const int nRoom =
            c.bWorkBar ? rectBar.Width() + rectView.Width() : rectBar.Height() + rectView.Height();
        const CPoint ptEdge = c.bWorkBar ? CPoint(rectBar.Width() - 2, 200) : CPoint(300, 2);
        ASSERT_EQ(pBar->HitTest(ptEdge), ADockingBar::hitInner) << c.id;

        const int nOpened = c.bWorkBar ? pBar->GetVertSize().cx : pBar->GetHorzSize().cy;
        Drag(pBar, ptEdge, c.move);
        const int nExpected = c.nExpected >= 0 ? c.nExpected : c.nExpected == -2 ? nOpened + 40 : nRoom;
        const CRect rectAfter = RectInFrame(pBar, pFrame);
        EXPECT_EQ(c.bWorkBar ? pBar->GetVertSize().cx : pBar->GetHorzSize().cy, nExpected) << c.id;
        EXPECT_EQ(c.bWorkBar ? rectAfter.Width() : rectAfter.Height(), nExpected) << c.id;
        pFrame->GetClientRectForView(&rectView);
        EXPECT_EQ(c.bWorkBar ? rectView.left : rectView.bottom, c.bWorkBar ? rectAfter.right : rectAfter.top)
            << c.id << ": the view gives up the room";
        EXPECT_EQ(::GetCapture(), nullptr) << c.id;
        pFrame->DestroyWindow();
    }
}

TEST_F(ADockingBarTest, ANewDepthAndRowShareSurviveARestart)
{
    int nWatchWidth = 0;
    {
        CTarvikApp app;
        ASSERT_TRUE(app.InitInstance());
        CMainFrame* pFrame = app.GetMainFrame();
        pFrame->MoveWindow(0, 0, 900, 640);
        pFrame->ShowOutputBar(TRUE);
        pFrame->ShowWatchList(TRUE);
        AOutputBar* pOutput = pFrame->GetOutputBar();
        const int nOutputWidth = RectInFrame(pOutput, pFrame).Width();
        Drag(pOutput, CPoint(100, 2), CSize(0, -70));
        // The inner edge is the row's: the watch list takes the depth too.
        EXPECT_EQ(pOutput->GetHorzSize().cy, 170);
        EXPECT_EQ(pFrame->GetWatchList()->GetHorzSize().cy, 170);
        Drag(pOutput, CPoint(ClientOf(pOutput).right - 2, 60), CSize(120, 0));
        EXPECT_EQ(RectInFrame(pOutput, pFrame).Width(), nOutputWidth + 120);
        nWatchWidth = RectInFrame(pFrame->GetWatchList(), pFrame).Width();
        EXPECT_EQ(nOutputWidth + 120 + nWatchWidth, ClientOf(pFrame).Width())
            << "the border moved, the row kept";
        pFrame->SendMessage(WM_CLOSE);
    }
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    pFrame->MoveWindow(0, 0, 900, 640);
    AOutputBar* pOutput = pFrame->GetOutputBar();
    EXPECT_EQ(pOutput->GetHorzSize().cy, 170);
    EXPECT_TRUE(pFrame->IsOutputBarVisible());
    EXPECT_EQ(RectInFrame(pOutput, pFrame).Height(), 170);
    EXPECT_EQ(RectInFrame(pFrame->GetWatchList(), pFrame).Width(), nWatchWidth);
    pFrame->DestroyWindow();
}

TEST_F(ADockingBarTest, CloseButtonHidesTheBarAndItsCommandShowsItAgain)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    pFrame->ShowOutputBar(TRUE);
    pFrame->ShowWatchList(TRUE);
    struct Case
    {
        const char* id;
        ADockingBar* pBar;
        UINT nCommand;
    };
    const Case cases[] = {
        {"output bar in a row", pFrame->GetOutputBar(), CMainFrame::kIdShowOutputBar},
        {"work bar in a column", pFrame->GetWorkBar(), CMainFrame::kIdShowWorkBar},
    };
    for (const Case& c : cases)
    {
        const CRect rectButton = c.pBar->GetCloseButtonRect();
        ASSERT_FALSE(rectButton.IsRectEmpty()) << c.id;
        // Pressed on the button but let go elsewhere, nothing happens.
        ASSERT_TRUE(
            AfxTestMouse(c.pBar, WM_LBUTTONDOWN, rectButton.CenterPoint().x, rectButton.CenterPoint().y));
        ASSERT_TRUE(AfxTestMouse(c.pBar, WM_LBUTTONUP, rectButton.right + 30, rectButton.bottom + 30));
        EXPECT_TRUE(c.pBar->IsVisible()) << c.id;

        ASSERT_TRUE(AfxTestClick(c.pBar, rectButton.CenterPoint().x, rectButton.CenterPoint().y));
        EXPECT_FALSE(c.pBar->IsVisible()) << c.id;
        pFrame->SendMessage(WM_COMMAND, c.nCommand);
        EXPECT_TRUE(c.pBar->IsVisible()) << c.id;
    }
    // With the output bar closed the watch list has the row to itself.
    ASSERT_TRUE(AfxTestClick(pFrame->GetOutputBar(),
                             pFrame->GetOutputBar()->GetCloseButtonRect().CenterPoint().x,
                             pFrame->GetOutputBar()->GetCloseButtonRect().CenterPoint().y));
    EXPECT_EQ(RectInFrame(pFrame->GetWatchList(), pFrame).Width(), ClientOf(pFrame).Width());
    pFrame->DestroyWindow();
}

TEST_F(ADockingBarTest, FloatingBarTakesTheSizeOfItsFrame)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    ADockingBar* pWatch = pFrame->GetWatchList();
    pFrame->ShowWatchList(TRUE);
    pFrame->FloatControlBar(pWatch, CPoint(200, 150), CBRS_ALIGN_TOP);
    ASSERT_TRUE(pWatch->IsFloating());
    auto* pMini = dynamic_cast<ADockingMiniFrame*>(pWatch->GetParent()->GetParent());
    ASSERT_NE(pMini, nullptr);
    EXPECT_EQ(ClientOf(pWatch).Size(), CSize(200, 100));
    EXPECT_TRUE(pWatch->GetCloseButtonRect().IsRectEmpty()) << "the floating frame has the caption";

    // The user makes the frame larger: the bar follows and keeps the size.
    CRect rectMini;
    pMini->GetWindowRect(&rectMini);
    const CSize grow(150, 80);
    pMini->SetWindowPos(nullptr, 0, 0, rectMini.Width() + grow.cx, rectMini.Height() + grow.cy,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(pWatch->GetFloatSize(), CSize(350, 180));
    EXPECT_EQ(ClientOf(pWatch).Size(), CSize(350, 180));
    EXPECT_EQ(ClientOf(pMini).Size(), CSize(350, 180));

    // Docked and floated again, it comes back at that size.
    pWatch->m_pDockContext->ToggleDocking();
    ASSERT_FALSE(pWatch->IsFloating());
    pWatch->m_pDockContext->ToggleDocking();
    ASSERT_TRUE(pWatch->IsFloating());
    EXPECT_EQ(ClientOf(pWatch).Size(), CSize(350, 180));
    pFrame->DestroyWindow();
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of docking: hiding and showing bars with the room going to the view, dock bars on the
// sides with rows, floating frames, the View menu toggles, and the places and sizes that
// SaveBarState keeps for LoadBarState.
#include "BarsTestSupport.h"

#include "ui/CDockBar.h"
#include "ui/CMiniDockFrameWnd.h"

namespace
{
CRect RectIn(CWnd* pWnd, CWnd* pParent)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    pParent->ScreenToClient(&rect);
    return rect;
}

// Makes two resizable bars that may dock anywhere, in a frame that allows every side.
void AddSizingBars(CBarsFrame* pFrame, CSizingTestBar& a, CSizingTestBar& b)
{
    ASSERT_TRUE(a.Create(pFrame, "Alpha", ID_SIZING_A));
    ASSERT_TRUE(b.Create(pFrame, "Beta", ID_SIZING_B));
    a.EnableDocking(CBRS_ALIGN_ANY);
    b.EnableDocking(CBRS_ALIGN_ANY);
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
}
} // namespace

TEST_F(BarsTest, ShowControlBarHidesTheBarAndTheViewTakesItsRoom)
{
    CToolBar& bar = m_pFrame->m_wndToolBar;
    CRect rectClient;
    m_pFrame->GetClientRect(&rectClient);
    const int cyStatus = RectIn(&m_pFrame->m_wndStatusBar, m_pFrame).Height();
    ASSERT_GT(ViewRect().top, 0);
    EXPECT_EQ(ViewRect().bottom, rectClient.bottom - cyStatus);

    m_pFrame->ShowControlBar(&bar, FALSE, FALSE);
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_EQ(ViewRect().top, 0);
    m_pFrame->ShowControlBar(&m_pFrame->m_wndStatusBar, FALSE, FALSE);
    EXPECT_EQ(ViewRect(), rectClient);

    // A delayed show waits for the idle time's layout.
    m_pFrame->ShowControlBar(&bar, TRUE, TRUE);
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_EQ(ViewRect().top, 0);
    Idle();
    EXPECT_TRUE(bar.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(ViewRect().top, RectIn(&bar, m_pFrame).bottom);

    // The View menu's command toggles the status bar and its update handler checks the item.
    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(m_pFrame->m_wndStatusBar.IsVisible());
    EXPECT_EQ(ViewRect().bottom, rectClient.bottom - cyStatus);
}

TEST_F(BarsTest, BarsDockOnTheSidesInRowsAndTheViewKeepsTheMiddle)
{
    CSizingTestBar a;
    CSizingTestBar b;
    AddSizingBars(m_pFrame, a, b);
    m_pFrame->DockControlBar(&a, AFX_IDW_DOCKBAR_LEFT);
    m_pFrame->DockControlBar(&b, AFX_IDW_DOCKBAR_BOTTOM);
    m_pFrame->RecalcLayout();
    auto* pLeft = dynamic_cast<CDockBar*>(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_LEFT));
    auto* pBottom = dynamic_cast<CDockBar*>(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM));
    ASSERT_NE(pLeft, nullptr);
    ASSERT_NE(pBottom, nullptr);
    EXPECT_EQ(a.m_pDockBar, pLeft);
    EXPECT_EQ(a.GetParent(), pLeft);
    EXPECT_TRUE(a.GetBarStyle() & CBRS_ALIGN_LEFT);
    EXPECT_EQ(RectIn(&a, pLeft).Size(), a.m_sizeVert);
    EXPECT_EQ(ViewRect().left, a.m_sizeVert.cx);
    EXPECT_EQ(RectIn(&b, pBottom).Size(), b.m_sizeHorz);
    EXPECT_EQ(ViewRect().bottom, RectIn(pBottom, m_pFrame).top);

    // Docked into the rectangle of a bar in a row, a bar joins that row after it.
    CRect rectB;
    b.GetWindowRect(&rectB);
    rectB.OffsetRect(0, 1);
    m_pFrame->DockControlBar(&a, AFX_IDW_DOCKBAR_BOTTOM, &rectB);
    m_pFrame->RecalcLayout();
    EXPECT_EQ(pBottom->GetDockedCount(), 2);
    EXPECT_EQ(pBottom->GetDockedControlBar(1), &b);
    EXPECT_EQ(pBottom->GetDockedControlBar(2), &a);
    EXPECT_EQ(RectIn(&a, pBottom).left, b.m_sizeHorz.cx);
    EXPECT_EQ(RectIn(&a, pBottom).top, 0);
    EXPECT_EQ(pLeft->GetDockedCount(), 0);
    EXPECT_EQ(ViewRect().left, 0); // the empty side takes no room

    // Hiding every bar of a side gives its room to the view.
    m_pFrame->ShowControlBar(&a, FALSE, FALSE);
    m_pFrame->ShowControlBar(&b, FALSE, FALSE);
    EXPECT_EQ(ViewRect().bottom, RectIn(&m_pFrame->m_wndStatusBar, m_pFrame).top);
}

TEST_F(BarsTest, DockBarKnowsTheRoomItsLastLayoutOffered)
{
    // Bars that share a row's length read the room while they are asked for their sizes.
    CSizingTestBar a;
    CSizingTestBar b;
    AddSizingBars(m_pFrame, a, b);
    m_pFrame->DockControlBar(&a, AFX_IDW_DOCKBAR_LEFT);
    m_pFrame->DockControlBar(&b, AFX_IDW_DOCKBAR_BOTTOM);
    auto* pLeft = dynamic_cast<CDockBar*>(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_LEFT));
    auto* pBottom = dynamic_cast<CDockBar*>(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM));
    ASSERT_NE(pLeft, nullptr);
    ASSERT_NE(pBottom, nullptr);
    EXPECT_TRUE(pBottom->m_rectLayout.IsRectEmpty()) << "no layout yet";
    m_pFrame->RecalcLayout();
    CRect rectClient;
    m_pFrame->GetClientRect(&rectClient);
    EXPECT_EQ(pBottom->m_rectLayout.Width(), rectClient.Width());
    EXPECT_EQ(pLeft->m_rectLayout.Height(), ViewRect().Height());

    m_pFrame->MoveWindow(0, 0, 500, 400);
    m_pFrame->GetClientRect(&rectClient);
    EXPECT_EQ(pBottom->m_rectLayout.Width(), rectClient.Width()) << "follows the frame's size";
}

TEST_F(BarsTest, FloatingBarLivesInAMiniFrameThatClosingHidesAndDockingEnds)
{
    CSizingTestBar a;
    CSizingTestBar b;
    AddSizingBars(m_pFrame, a, b);
    m_pFrame->DockControlBar(&a, AFX_IDW_DOCKBAR_TOP);
    a.m_nMRUWidth = 240;
    m_pFrame->FloatControlBar(&a, CPoint(300, 200));
    EXPECT_TRUE(a.IsFloating());
    auto* pMini = dynamic_cast<CMiniDockFrameWnd*>(a.GetParent()->GetParent());
    ASSERT_NE(pMini, nullptr);
    CRect rectMini;
    pMini->GetWindowRect(&rectMini);
    // The toolkit's window frame may shift the outer rectangle by a few pixels.
    EXPECT_NEAR(rectMini.left, 300, 4);
    EXPECT_NEAR(rectMini.top, 200, 4);
    CRect rectA;
    a.GetClientRect(&rectA);
    EXPECT_EQ(rectA.Size(), CSize(240, a.m_sizeFloat.cy));
    CString strCaption;
    pMini->GetWindowText(strCaption);
    EXPECT_EQ(strCaption, "Alpha");

    // Closing the floating frame hides the bar; showing it brings the frame back.
    const HWND hMini = pMini->m_hWnd;
    pMini->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(hMini));
    EXPECT_FALSE(a.IsVisible());
    EXPECT_FALSE(pMini->IsWindowVisible());
    m_pFrame->ShowControlBar(&a, TRUE, FALSE);
    EXPECT_TRUE(pMini->IsWindowVisible());

    // Docked again, the empty floating frame goes.
    m_pFrame->DockControlBar(&a, AFX_IDW_DOCKBAR_RIGHT);
    AfxPumpTestEvents(1);
    EXPECT_FALSE(::IsWindow(hMini));
    EXPECT_FALSE(a.IsFloating());
    EXPECT_TRUE(a.GetBarStyle() & CBRS_ALIGN_RIGHT);
}

TEST_F(BarsTest, FloatingFrameHidesWhenItsOnlyBarIsDestroyed)
{
    CSizingTestBar a;
    CSizingTestBar b;
    AddSizingBars(m_pFrame, a, b);
    m_pFrame->FloatControlBar(&a, CPoint(300, 200));
    auto* pMini = dynamic_cast<CMiniDockFrameWnd*>(a.GetParent()->GetParent());
    ASSERT_NE(pMini, nullptr);
    ASSERT_TRUE(pMini->IsWindowVisible());
    a.DestroyWindow();
    EXPECT_FALSE(pMini->IsWindowVisible()) << "no empty floating frame stays on the screen";
    pMini->DestroyWindow();
}

TEST_F(BarsTest, SavedBarStatePutsSidesRowsFloatingPlacesAndVisibilityBack)
{
    {
        CSizingTestBar a;
        CSizingTestBar b;
        AddSizingBars(m_pFrame, a, b);
        m_pFrame->DockControlBar(&a, AFX_IDW_DOCKBAR_LEFT);
        b.m_nMRUWidth = 260;
        m_pFrame->FloatControlBar(&b, CPoint(320, 180));
        m_pFrame->ShowControlBar(&a, FALSE, FALSE);
        m_pFrame->SaveBarState("Layout");
        m_pFrame->DestroyWindow();
    }
    m_pFrame = MakeFrame();
    ASSERT_NE(m_pFrame, nullptr);
    m_pApp->m_pMainWnd = m_pFrame;
    CSizingTestBar a;
    CSizingTestBar b;
    AddSizingBars(m_pFrame, a, b);
    m_pFrame->DockControlBar(&a, AFX_IDW_DOCKBAR_TOP);
    m_pFrame->DockControlBar(&b, AFX_IDW_DOCKBAR_TOP);

    m_pFrame->LoadBarState("Layout");
    EXPECT_EQ(a.m_pDockBar, m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_FALSE(a.IsVisible());
    ASSERT_TRUE(b.IsFloating());
    EXPECT_TRUE(b.IsVisible());
    EXPECT_EQ(b.m_nMRUWidth, 260u);
    CRect rectMini;
    b.GetParent()->GetParent()->GetWindowRect(&rectMini);
    EXPECT_NEAR(rectMini.left, 320, 4);
    EXPECT_NEAR(rectMini.top, 180, 4);
    CRect rectB;
    b.GetClientRect(&rectB);
    EXPECT_EQ(rectB.Width(), 260);
    auto* pTop = dynamic_cast<CDockBar*>(m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    EXPECT_EQ(pTop->GetDockedCount(), 0);

    // A profile without the sections changes nothing.
    m_pFrame->LoadBarState("Nothing");
    EXPECT_TRUE(b.IsFloating());
}

TEST_F(BarsTest, DraggingABarToAnotherSideDocksItThereAndIntoTheMiddleFloatsIt)
{
    CSizingTestBar a;
    CSizingTestBar b;
    AddSizingBars(m_pFrame, a, b);
    m_pFrame->DockControlBar(&a, AFX_IDW_DOCKBAR_LEFT);
    m_pFrame->RecalcLayout();
    auto drag = [&](CPoint ptTargetScreen)
    {
        CPoint ptTarget(ptTargetScreen);
        a.ScreenToClient(&ptTarget);
        a.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        a.SendMessage(WM_LBUTTONUP, 0,
                      MAKELPARAM(static_cast<short>(ptTarget.x), static_cast<short>(ptTarget.y)));
    };
    CRect rectView = ViewRect();
    m_pFrame->ClientToScreen(&rectView);
    drag(CPoint(rectView.CenterPoint().x, rectView.bottom - 5));
    EXPECT_EQ(a.m_pDockBar, m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM));

    rectView = ViewRect();
    m_pFrame->ClientToScreen(&rectView);
    drag(rectView.CenterPoint());
    EXPECT_TRUE(a.IsFloating());

    // A click without a move is no drag; a double click on a floating bar docks it back.
    a.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(a.m_pDockBar, m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM));
    a.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    a.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(11, 11));
    EXPECT_EQ(a.m_pDockBar, m_pFrame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM));
}

TEST_F(BarsTest, FloatingToolBarStillFollowsTheFramesUpdateHandlersAndWrapsToItsWidth)
{
    CToolBar& bar = m_pFrame->m_wndToolBar;
    bar.EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->DockControlBar(&bar);
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_SIZE_DYNAMIC); // wraps when it floats
    bar.m_nMRUWidth = 60;                                   // room for two buttons in a row
    m_pFrame->FloatControlBar(&bar, CPoint(200, 150));
    ASSERT_TRUE(bar.IsFloating());
    m_pFrame->m_bToggle = TRUE;
    Idle();
    EXPECT_TRUE(bar.GetButtonStyle(bar.CommandToIndex(ID_BAR_OFF)) & TBBS_DISABLED);
    EXPECT_TRUE(bar.GetButtonStyle(bar.CommandToIndex(ID_BAR_TOGGLE)) & TBBS_CHECKED);
    EXPECT_GT(ButtonRect(ID_BAR_NOHANDLER).top, ButtonRect(ID_BAR_RUN).top);
    CRect rectRun = ButtonRect(ID_BAR_RUN);
    AfxTestClick(&bar, rectRun.CenterPoint().x, rectRun.CenterPoint().y);
    EXPECT_EQ(m_pFrame->m_nRun, 1);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the rebar: toolbars in bands on rows, band information, hiding a band's toolbar,
// and commands of a toolbar in a band reaching the frame.
#include "BarsTestSupport.h"

#include "ui/CReBar.h"

TEST_F(BarsTest, ReBarCarriesToolBarsInBandsAndRowsAndTheirCommandsReachTheFrame)
{
    CToolBar& first = m_pFrame->m_wndToolBar;
    CToolBar second;
    ASSERT_TRUE(second.CreateEx(m_pFrame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    ASSERT_TRUE(second.LoadToolBar(IDR_BARS));
    CReBar rebar;
    ASSERT_TRUE(rebar.Create(m_pFrame, RBS_BANDBORDERS));
    ASSERT_TRUE(rebar.AddBar(&first, nullptr, nullptr, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP));
    ASSERT_TRUE(rebar.AddBar(&second, "Second", nullptr, RBBS_GRIPPERALWAYS));
    m_pFrame->RecalcLayout();

    CReBarCtrl& ctrl = rebar.GetReBarCtrl();
    EXPECT_NE(dynamic_cast<CReBarCtrl*>(static_cast<CWnd*>(&ctrl)), nullptr) << "a real CReBarCtrl";
    EXPECT_EQ(ctrl.GetBandCount(), 2u);
    EXPECT_EQ(ctrl.GetRowCount(), 1u);
    EXPECT_EQ(first.GetParent(), &rebar);
    const int cyBar = first.CalcFixedLayout(FALSE, TRUE).cy;
    CRect rectRebar;
    rebar.GetWindowRect(&rectRebar);
    EXPECT_EQ(rectRebar.Height(), cyBar);
    CRect rectView;
    m_pFrame->m_wndView.GetWindowRect(&rectView);
    EXPECT_EQ(rectView.top, rectRebar.bottom);
    char text[32] = "";
    REBARBANDINFO info{};
    info.cbSize = sizeof info;
    info.fMask = RBBIM_TEXT | RBBIM_STYLE | RBBIM_CHILD;
    info.lpText = text;
    info.cch = sizeof text;
    ASSERT_TRUE(ctrl.GetBandInfo(1, &info));
    EXPECT_STREQ(text, "Second");
    EXPECT_EQ(info.hwndChild, second.m_hWnd);

    // A band that breaks starts a second row; the rebar grows by it.
    info.fMask = RBBIM_STYLE;
    info.fStyle |= RBBS_BREAK;
    ASSERT_TRUE(ctrl.SetBandInfo(1, &info));
    EXPECT_EQ(ctrl.GetRowCount(), 2u);
    rebar.GetWindowRect(&rectRebar);
    EXPECT_GT(rectRebar.Height(), 2 * cyBar);

    // A hidden toolbar leaves its row.
    m_pFrame->ShowControlBar(&second, FALSE, FALSE);
    EXPECT_EQ(ctrl.GetRowCount(), 1u);
    rebar.GetWindowRect(&rectRebar);
    EXPECT_EQ(rectRebar.Height(), cyBar);

    CRect rectRun;
    first.GetItemRect(0, &rectRun);
    ASSERT_TRUE(AfxTestClick(&first, rectRun.CenterPoint().x, rectRun.CenterPoint().y));
    EXPECT_EQ(m_pFrame->m_nRun, 1);
    Idle();
    EXPECT_TRUE(first.GetButtonStyle(first.CommandToIndex(ID_BAR_OFF)) & TBBS_DISABLED);
}

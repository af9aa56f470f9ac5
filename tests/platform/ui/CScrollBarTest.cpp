// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the scroll-bar control: its own scroll state (also through SetScrollInfo(SB_CTL)) and
// the user's actions going to the parent, which decides the position.
#include "ControlTestSupport.h"

#include "ui/CScrollBar.h"

class CScrollBarTest : public UiTest
{
};

TEST_F(CScrollBarTest, ActionsGoToTheParentWhichSetsThePosition)
{
    CControlParentWnd parent;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 10, 210, 26), &parent, 9));
    bar.SetScrollRange(0, 99, FALSE);
    SCROLLINFO si = {sizeof si, SIF_PAGE | SIF_POS, 0, 0, 10, 95, 0};
    ::SetScrollInfo(bar.m_hWnd, SB_CTL, &si, TRUE);
    EXPECT_EQ(bar.GetScrollPos(), 90) << "the page keeps the position from the end";
    EXPECT_EQ(bar.GetScrollLimit(), 90);
    EXPECT_EQ(::GetScrollPos(bar.m_hWnd, SB_CTL), 90);
    bar.SetScrollPos(20);

    parent.Watch({WM_HSCROLL});
    ASSERT_TRUE(AfxTestMouse(&parent, WM_LBUTTONDOWN, 205, 18, MK_LBUTTON)); // the right arrow
    ASSERT_TRUE(AfxTestMouse(&parent, WM_LBUTTONUP, 205, 18));
    ASSERT_FALSE(parent.received.empty());
    EXPECT_EQ(LOWORD(parent.received[0].wParam), SB_LINEDOWN);
    EXPECT_EQ(parent.received[0].lParam, reinterpret_cast<LPARAM>(bar.m_hWnd));
    EXPECT_EQ(bar.GetScrollPos(), 20) << "the parent has not moved it";
}

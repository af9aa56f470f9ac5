// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of middle-button panning: the step for a mouse offset, which targets can be panned, and
// scrolling a target within its range.
#include "AutoPane/CWheelPanWnd.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

TEST(CWheelPanWndTest, StepFollowsTheDominantAxis)
{
    struct Case
    {
        const char* id;
        CPoint offset;
        int nDirection;
        int nAmount;
    } cases[] = {
        {"down", CPoint(3, 40), CWheelPanWnd::kDown, 5},
        {"up", CPoint(-3, -17), CWheelPanWnd::kUp, 2},
        {"right", CPoint(24, 10), CWheelPanWnd::kRight, 3},
        {"left", CPoint(-9, 2), CWheelPanWnd::kLeft, 1},
        {"tie goes vertical", CPoint(16, 16), CWheelPanWnd::kDown, 2},
        {"6 pixels: direction without scrolling", CPoint(6, 0), CWheelPanWnd::kRight, 0},
        {"below 5 both ways: neutral", CPoint(4, -4), CWheelPanWnd::kNeutral, 0},
        {"origin: neutral", CPoint(0, 0), CWheelPanWnd::kNeutral, 0},
    };
    for (const Case& c : cases)
    {
        int nAmount = -1;
        EXPECT_EQ(CWheelPanWnd::GetPanStep(c.offset, nAmount), c.nDirection) << c.id;
        EXPECT_EQ(nAmount, c.nAmount) << c.id;
    }
}

namespace
{
class CWheelPanWndWindowTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_target.CreateTop(200, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL));
        m_target.SetScrollRange(SB_VERT, 0, 20, FALSE);
    }
    // Puts the mouse at (dx, dy) from the pan window's corner and runs one step.
    void StepAt(CWnd* pPan, POINT corner, int dx, int dy)
    {
        ::SetCursorPos(corner.x + dx, corner.y + dy);
        pPan->SendMessage(WM_TIMER, CWheelPanWnd::kTimerId);
    }
    CRecorderWnd m_target;
};
} // namespace

TEST_F(CWheelPanWndWindowTest, TargetThatCannotScrollIsNotPanned)
{
    CRecorderWnd plain;
    ASSERT_TRUE(plain.CreateTop(100, 100));
    EXPECT_FALSE(StartWheelPan(&plain));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(CWheelPanWndWindowTest, VerticalTargetScrollsDownWithinItsRangeOnly)
{
    CPoint start(100, 100);
    m_target.ClientToScreen(&start);
    ::SetCursorPos(start.x, start.y);
    ASSERT_TRUE(StartWheelPan(&m_target));
    auto* pPan = dynamic_cast<CWheelPanWnd*>(CWnd::GetCapture());
    ASSERT_NE(pPan, nullptr);
    EXPECT_EQ(pPan->GetMarkOffset(), 52) << "up and down only";
    const POINT corner{start.x - 15, start.y - 15};

    m_target.Watch({WM_VSCROLL, WM_HSCROLL});
    StepAt(pPan, corner, 0, 40);
    EXPECT_EQ(m_target.GetScrollPos(SB_VERT), 5);
    ASSERT_EQ(m_target.Count(WM_VSCROLL), 1);
    EXPECT_EQ(m_target.Last(WM_VSCROLL)->wParam, MAKEWPARAM(SB_THUMBTRACK, 5));

    StepAt(pPan, corner, 80, 0);
    EXPECT_EQ(m_target.GetScrollPos(SB_VERT), 5) << "no horizontal scrolling";
    EXPECT_EQ(m_target.Count(WM_HSCROLL), 0);

    StepAt(pPan, corner, 0, 400);
    EXPECT_EQ(m_target.GetScrollPos(SB_VERT), 20) << "clamped at the end of the range";
    StepAt(pPan, corner, 0, 400);
    EXPECT_EQ(m_target.Count(WM_VSCROLL), 2) << "nothing at the end of the range";
    EXPECT_EQ(CWnd::GetCapture(), pPan) << "the pan window stays";

    pPan->SendMessage(WM_MBUTTONDOWN, MK_MBUTTON);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(CWheelPanWndWindowTest, TargetClosedWhilePanningEndsThePanning)
{
    // The pan window went on scrolling a target whose window had already gone.
    CRecorderWnd target;
    ASSERT_TRUE(target.CreateTop(200, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL));
    target.SetScrollRange(SB_VERT, 0, 20, FALSE);
    ASSERT_TRUE(StartWheelPan(&target));
    CWnd* pPan = CWnd::GetCapture();
    ASSERT_NE(pPan, nullptr);
    const HWND hPan = pPan->GetSafeHwnd();
    target.DestroyWindow();
    ::SendMessage(hPan, WM_TIMER, CWheelPanWnd::kTimerId, 0);
    EXPECT_FALSE(::IsWindow(hPan));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CRectTracker: the hit codes of handles, band and middle, inverted rectangles, what it
// draws, the sizing cursors, and the tracking loop under capture (moving, sizing with the
// minimum size, Escape and the right button restoring the rectangle).
#include "ui/CRectTracker.h"

#include "ui/CResourceManager.h"
#include "ui/WindowFunctions.h"

#include "MemoryCanvas.h"
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The style of the chart labels: handles outside, hatched band.
constexpr UINT kLabelStyle = CRectTracker::resizeOutside | CRectTracker::hatchedBorder;

class CRectTrackerTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_wnd.CreateEx(0, AfxRegisterWndClass(0), "tracker", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   CRect(0, 0, 400, 300), nullptr, 0));
    }
    void TearDown() override
    {
        if (m_wnd.GetSafeHwnd())
            m_wnd.DestroyWindow();
        UiTest::TearDown();
    }
    // Queues the mouse path the loop will read, then runs it from the press at start.
    BOOL Track(CRectTracker& tracker, CPoint start, std::vector<std::pair<UINT, CPoint>> path)
    {
        for (const auto& [message, point] : path)
            ::PostMessage(m_wnd.GetSafeHwnd(), message, message == WM_MOUSEMOVE ? MK_LBUTTON : 0,
                          MAKELPARAM(point.x, point.y));
        return tracker.Track(&m_wnd, start);
    }

    CWnd m_wnd;
};
} // namespace

TEST_F(CRectTrackerTest, HitCodesOfHandlesBandAndMiddle)
{
    CRectTracker tracker(CRect(100, 100, 200, 160), kLabelStyle);
    // Handles of 4 pixels just outside the rectangle; the middle ones at the middle of each side.
    const struct
    {
        const char* id;
        CPoint point;
        int hit;
    } cases[] = {
        {"top-left handle", {97, 97}, CRectTracker::hitTopLeft},
        {"top-right handle", {201, 97}, CRectTracker::hitTopRight},
        {"bottom-right handle", {203, 163}, CRectTracker::hitBottomRight},
        {"bottom-left handle", {96, 161}, CRectTracker::hitBottomLeft},
        {"top handle", {150, 98}, CRectTracker::hitTop},
        {"right handle", {201, 130}, CRectTracker::hitRight},
        {"bottom handle", {149, 162}, CRectTracker::hitBottom},
        {"left handle", {98, 129}, CRectTracker::hitLeft},
        {"hatched band between handles", {120, 98}, CRectTracker::hitMiddle},
        {"inside", {150, 130}, CRectTracker::hitMiddle},
        {"just beyond the band", {95, 120}, CRectTracker::hitNothing},
        {"far away", {10, 10}, CRectTracker::hitNothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tracker.HitTest(c.point), c.hit) << c.id;

    // Without the hatched band only the rectangle itself and the handles belong to the tracker.
    tracker.m_nStyle = CRectTracker::resizeOutside;
    EXPECT_EQ(tracker.HitTest(CPoint(120, 98)), CRectTracker::hitNothing);
    EXPECT_EQ(tracker.HitTest(CPoint(97, 97)), CRectTracker::hitTopLeft);
    CRect trueRect;
    tracker.GetTrueRect(&trueRect);
    EXPECT_EQ(trueRect, CRect(96, 96, 204, 164));

    // A small rectangle shows only its corner handles.
    tracker.m_rect.SetRect(100, 100, 108, 108);
    EXPECT_EQ(tracker.GetHandleMask(), 0x0Fu);
    EXPECT_EQ(tracker.HitTest(CPoint(104, 98)), CRectTracker::hitNothing);
}

TEST_F(CRectTrackerTest, AnInvertedRectangleAnswersWithTheHandlesOfItsNormalForm)
{
    CRectTracker tracker(CRect(200, 160, 100, 100), kLabelStyle); // left and right, top and bottom swapped
    EXPECT_EQ(tracker.HitTest(CPoint(97, 97)), CRectTracker::hitTopLeft);
    EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitTopLeft), CRectTracker::hitBottomRight);
    EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitLeft), CRectTracker::hitRight);
    EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitTop), CRectTracker::hitBottom);
    EXPECT_EQ(tracker.NormalizeHit(CRectTracker::hitMiddle), CRectTracker::hitMiddle);
}

TEST_F(CRectTrackerTest, DrawsBlackHandlesAndAHatchedBandAroundTheRectangle)
{
    MemoryCanvas canvas(300, 200);
    CRectTracker tracker(CRect(100, 60, 200, 140), kLabelStyle);
    tracker.Draw(&canvas.dc);
    // Each handle is a solid 4 x 4 square.
    EXPECT_EQ(canvas.count(kBlack, 96, 56, 100, 60), 16) << "top-left handle";
    EXPECT_EQ(canvas.count(kBlack, 200, 140, 204, 144), 16) << "bottom-right handle";
    EXPECT_EQ(canvas.count(kBlack, 148, 56, 152, 60), 16) << "top handle";
    // The band between the handles is hatched: some black, some white.
    const int nHatched = canvas.count(kBlack, 110, 56, 140, 60);
    EXPECT_GT(nHatched, 10);
    EXPECT_LT(nHatched, 110);
    EXPECT_EQ(canvas.countOther(kWhite, 101, 61, 199, 139), 0) << "the inside stays as it was";
    EXPECT_EQ(canvas.countOther(kWhite, 0, 0, 300, 50), 0) << "nothing beyond the band";
    EXPECT_EQ(canvas.dc.GetBkMode(), OPAQUE) << "the DC is left as found";
}

TEST_F(CRectTrackerTest, EachPartShowsItsSizingCursor)
{
    CRectTracker tracker(CRect(100, 100, 200, 160), kLabelStyle);
    const struct
    {
        CPoint point;
        LPCTSTR cursor;
    } cases[] = {
        {{97, 97}, IDC_SIZENWSE},  {{201, 162}, IDC_SIZENWSE}, {{201, 97}, IDC_SIZENESW},
        {{97, 162}, IDC_SIZENESW}, {{150, 98}, IDC_SIZENS},    {{150, 162}, IDC_SIZENS},
        {{98, 130}, IDC_SIZEWE},   {{201, 130}, IDC_SIZEWE},   {{150, 130}, IDC_SIZEALL},
    };
    for (const auto& c : cases)
    {
        CPoint screen = c.point;
        m_wnd.ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        EXPECT_TRUE(tracker.SetCursor(&m_wnd, HTCLIENT)) << c.point.x << "," << c.point.y;
        EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, c.cursor)) << c.point.x << "," << c.point.y;
    }
    CPoint outside(20, 20);
    m_wnd.ClientToScreen(&outside);
    ::SetCursorPos(outside.x, outside.y);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    EXPECT_FALSE(tracker.SetCursor(&m_wnd, HTCLIENT));
    EXPECT_FALSE(tracker.SetCursor(&m_wnd, HTCAPTION)) << "only the client area";
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(CRectTrackerTest, TheLoopMovesFromTheMiddleAndSizesFromAHandle)
{
    CRectTracker tracker(CRect(100, 100, 200, 160), kLabelStyle);
    EXPECT_TRUE(Track(tracker, CPoint(150, 130),
                      {{WM_MOUSEMOVE, {160, 135}}, {WM_MOUSEMOVE, {175, 150}}, {WM_LBUTTONUP, {180, 150}}}));
    EXPECT_EQ(tracker.m_rect, CRect(130, 120, 230, 180)) << "moved by the press-to-release distance";
    EXPECT_EQ(::GetCapture(), nullptr) << "the capture goes with the loop";

    EXPECT_TRUE(Track(tracker, CPoint(231, 181), {{WM_MOUSEMOVE, {260, 200}}, {WM_LBUTTONUP, {251, 191}}}));
    EXPECT_EQ(tracker.m_rect, CRect(130, 120, 250, 190)) << "the bottom-right corner follows";

    // Dragging the left side past the right one stops at the minimum size.
    EXPECT_TRUE(Track(tracker, CPoint(128, 155), {{WM_LBUTTONUP, {400, 155}}}));
    EXPECT_EQ(tracker.m_rect, CRect(242, 120, 250, 190));

    // A release where the press was changes nothing.
    EXPECT_FALSE(Track(tracker, CPoint(246, 150), {{WM_LBUTTONUP, {246, 150}}}));
    EXPECT_FALSE(Track(tracker, CPoint(10, 10), {})) << "a press beside the tracker starts no loop";
}

TEST_F(CRectTrackerTest, EscapeOrTheRightButtonPutTheRectangleBack)
{
    CRectTracker tracker(CRect(100, 100, 200, 160), kLabelStyle);
    ::PostMessage(m_wnd.GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(180, 180));
    ::PostMessage(m_wnd.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    ::PostMessage(m_wnd.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(180, 180)); // after the loop
    EXPECT_FALSE(tracker.Track(&m_wnd, CPoint(150, 130)));
    EXPECT_EQ(tracker.m_rect, CRect(100, 100, 200, 160));
    EXPECT_EQ(::GetCapture(), nullptr);
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
    }

    EXPECT_FALSE(Track(tracker, CPoint(150, 130), {{WM_MOUSEMOVE, {20, 20}}, {WM_RBUTTONDOWN, {20, 20}}}));
    EXPECT_EQ(tracker.m_rect, CRect(100, 100, 200, 160));
}

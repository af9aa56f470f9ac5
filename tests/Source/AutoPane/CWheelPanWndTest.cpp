// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of middle-button panning: the step for a mouse offset, which targets can be panned, and
// scrolling a target within its range, the round window with its direction mark and the
// direction cursors.
#include "AutoPane/CWheelPanWnd.h"

#include "Source/ProgramResourcesTest.h"
#include "platform/ui/WindowTestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

// Checks middle-button panning first as plain arithmetic and then on a live window. The window
// tests start panning with StartWheelPan, reach the pan window through the mouse capture it takes,
// and send timer messages by hand so that each scroll step is finished when the call returns. The
// fixture's target has only a vertical scroll bar with the range 0 to 20, which decides the mark
// shown and the place where scrolling must stop. A middle click or the loss of the target ends the
// panning and gives the capture back.
TEST(CWheelPanWndTest, StepFollowsTheDominantAxis)
{
    // The expected amounts fit the larger offset divided by 8 with the rest dropped: 40 gives 5,
    // 17 gives 2, 9 gives 1 and 6 gives 0. The direction has its own threshold, so 6 pixels
    // already point right although nothing scrolls yet.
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
        // Starts at -1 so that a call that leaves the amount unset fails in the cases that expect
        // 0.
        int nAmount = -1;
        EXPECT_EQ(CWheelPanWnd::GetPanStep(c.offset, nAmount), c.nDirection) << c.id;
        EXPECT_EQ(nAmount, c.nAmount) << c.id;
    }
}

namespace
{
class CWheelPanWndWindowTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(m_target.CreateTop(200, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL));
        // A short range, so that a single large step overshoots its end.
        m_target.SetScrollRange(SB_VERT, 0, 20, FALSE);
    }
    // Puts the mouse at (dx, dy) from the pan window's corner and runs one step.
    void StepAt(CWnd* pPan, POINT corner, int dx, int dy)
    {
        ::SetCursorPos(corner.x + dx, corner.y + dy);
        // Sent rather than awaited: the step runs inside this call, and the scroll position can be
        // checked right after it.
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
    // A refused start must not leave the mouse captured.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(CWheelPanWndWindowTest, VerticalTargetScrollsDownWithinItsRangeOnly)
{
    CPoint start(100, 100);
    m_target.ClientToScreen(&start);
    ::SetCursorPos(start.x, start.y);
    ASSERT_TRUE(StartWheelPan(&m_target));
    // StartWheelPan only reports success, so the capture is the way to the pan window.
    auto* pPan = dynamic_cast<CWheelPanWnd*>(CWnd::GetCapture());
    ASSERT_NE(pPan, nullptr);
    EXPECT_EQ(pPan->GetMarkOffset(), 52) << "up and down only";
    // The window is 30 pixels wide and high with the starting point at its centre, hence 15 back
    // on both axes. Offsets are measured from this corner: 40 down gives a step of 5, whereas 25
    // from the centre would give 3.
    const POINT corner{start.x - 15, start.y - 15};

    m_target.Watch({WM_VSCROLL, WM_HSCROLL});
    StepAt(pPan, corner, 0, 40);
    EXPECT_EQ(m_target.GetScrollPos(SB_VERT), 5);
    ASSERT_EQ(m_target.Count(WM_VSCROLL), 1);
    EXPECT_EQ(m_target.Last(WM_VSCROLL)->wParam, MAKEWPARAM(SB_THUMBTRACK, 5));

    // 80 pixels to the right would be a step of 10, but the target has no horizontal bar to move.
    StepAt(pPan, corner, 80, 0);
    EXPECT_EQ(m_target.GetScrollPos(SB_VERT), 5) << "no horizontal scrolling";
    EXPECT_EQ(m_target.Count(WM_HSCROLL), 0);

    // 400 pixels ask for a step of 50; from position 5 that would be 55, so the position stops at
    // 20. The second identical step has nowhere to go and must send no further message, which
    // leaves the count at 2.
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
    // The raw handle is kept because the pan window's object may be gone once the panning ends;
    // from here on pPan is not used.
    const HWND hPan = pPan->GetSafeHwnd();
    target.DestroyWindow();
    ::SendMessage(hPan, WM_TIMER, CWheelPanWnd::kTimerId, 0);
    EXPECT_FALSE(::IsWindow(hPan));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(CWheelPanWndWindowTest, TheRoundWindowShowsTheMarkOfTheWaysTheTargetScrolls)
{
    CPoint start(100, 100);
    m_target.ClientToScreen(&start);
    ::SetCursorPos(start.x, start.y);
    ASSERT_TRUE(StartWheelPan(&m_target));
    CWnd* pPan = CWnd::GetCapture();
    ASSERT_NE(pPan, nullptr);
    CRect rect;
    pPan->GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(30, 30));

    // Bitmap 936 at x 52: the up and down arrows, no left and right ones; the picture is centred.
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(pPan, image));
    EXPECT_EQ(image.At(15, 15), RGB(0, 0, 0)) << "the centre dot";
    EXPECT_EQ(image.At(15, 6), RGB(0, 0, 0)) << "the up arrow";
    EXPECT_EQ(image.At(15, 24), RGB(0, 0, 0)) << "the down arrow";
    // The side points lie 9 pixels from the centre, as far out as the two arrows checked above.
    EXPECT_NE(image.At(6, 15), RGB(0, 0, 0)) << "no left arrow";
    EXPECT_NE(image.At(24, 15), RGB(0, 0, 0)) << "no right arrow";
    pPan->SendMessage(WM_MBUTTONDOWN, MK_MBUTTON);
}

TEST_F(CWheelPanWndWindowTest, EachDirectionHasItsCursorWithTheHotSpotAtTheCorner)
{
    // Indexed by the direction value itself, so the order must follow the numbering from kNeutral
    // to kRight without gaps.
    const UINT expected[] = {941, 939, 938, 940, 937}; // neutral, up, left, down, right
    for (int nDirection = CWheelPanWnd::kNeutral; nDirection <= CWheelPanWnd::kRight; ++nDirection)
    {
        const UINT nId = CWheelPanWnd::GetDirectionCursor(nDirection);
        EXPECT_EQ(nId, expected[nDirection]) << nDirection;
        HCURSOR hCursor = AfxLoadCursor(nId);
        ASSERT_NE(hCursor, nullptr) << nId;
        ICONINFO info{};
        // GetIconInfo hands out new bitmaps that belong to the caller, which is why both are
        // deleted below.
        ASSERT_TRUE(::GetIconInfo(hCursor, &info)) << nId;
        EXPECT_EQ(info.xHotspot, 0u);
        EXPECT_EQ(info.yHotspot, 0u);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
    }
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the notice balloon: where it stands, how it rises, waits and sinks tick by tick, the
// shift of a second balloon, a balloon without a life time, its gradient background, and the
// notices of AUtil.
#include "TrayBalloon/TBalloon.h"

#include "DBUtilities/AUtil.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/SystemMetrics.h"

#include <gtest/gtest.h>

namespace
{
// Drives balloons through their life by sending WM_TIMER messages by hand, so that positions can
// be checked after an exact number of ticks. The fixture keeps the desktop work area as the frame
// of reference, because a balloon stands on its bottom edge, 10 pixels from the right. One tick
// moves a rising or sinking balloon by 5 pixels and stands for 20 ms, so 50 ticks make one second
// of life time. The balloons share a static count, which has to be back at zero when a test ends.
constexpr UINT kTimer = 16;

class TBalloonTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        RECT area = {};
        ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0));
        workArea = area;
        // A balloon left over from an earlier test would push the next one to the left and spoil
        // the expected rectangles.
        ASSERT_EQ(TBalloon::GetCount(), 0);
    }
    // Delivers the balloon's timer ticks at once instead of waiting 20 ms for each.
    static void tick(HWND balloon, int times)
    {
        // The window can vanish during a tick, so it is checked before each message and surplus
        // ticks are dropped.
        for (int i = 0; i < times && IsWindow(balloon); ++i)
            SendMessage(balloon, WM_TIMER, kTimer, 0);
    }
    static CRect rectOf(HWND balloon)
    {
        RECT r = {};
        GetWindowRect(balloon, &r);
        return r;
    }

    CRect workArea;
};
} // namespace

TEST_F(TBalloonTest, RisesWaitsForItsLifeTimeAndSinks)
{
    auto* balloon = new TBalloon(300, 100);
    balloon->SetText("TarvikSQL has activated the trace.");
    balloon->SetLifeTime(4);
    ASSERT_TRUE(balloon->Show());
    const HWND hWnd = balloon->GetSafeHwnd();
    EXPECT_EQ(TBalloon::GetCount(), 1);
    EXPECT_TRUE(GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);

    const int right = workArea.right - 10;
    tick(hWnd, 1);
    EXPECT_EQ(rectOf(hWnd), CRect(right - 300, workArea.bottom - 5, right, workArea.bottom));
    tick(hWnd, 19); // 400 ms: fully up
    EXPECT_EQ(rectOf(hWnd), CRect(right - 300, workArea.bottom - 100, right, workArea.bottom));
    EXPECT_TRUE(IsWindowVisible(hWnd));
    // 1 + 19 + 180 ticks of 20 ms are exactly 4 s, so the time spent rising counts towards the
    // life time.
    tick(hWnd, 180); // 4 s: still up
    EXPECT_EQ(rectOf(hWnd).top, workArea.bottom - 100);
    tick(hWnd, 1); // past the life time: sinking
    EXPECT_EQ(rectOf(hWnd).top, workArea.bottom - 95);
    // A height of 95 less 18 steps of 5 leaves 5, the last step before the balloon is flat.
    tick(hWnd, 18);
    ASSERT_TRUE(IsWindow(hWnd));
    EXPECT_EQ(rectOf(hWnd).top, workArea.bottom - 5);
    tick(hWnd, 1); // flat: the window goes and the object deletes itself
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(TBalloon::GetCount(), 0);
}

TEST_F(TBalloonTest, SecondBalloonStandsFurtherLeftUntilBothAreGone)
{
    auto* first = new TBalloon(150, 50);
    first->SetLifeTime(1);
    ASSERT_TRUE(first->Show());
    auto* second = new TBalloon(150, 50);
    second->SetLifeTime(1);
    ASSERT_TRUE(second->Show());
    const HWND a = first->GetSafeHwnd();
    const HWND b = second->GetSafeHwnd();
    tick(a, 10);
    tick(b, 10);
    EXPECT_EQ(rectOf(a),
              CRect(workArea.right - 160, workArea.bottom - 50, workArea.right - 10, workArea.bottom));
    // Same size and height as the first one, but both edges 10 pixels further left.
    EXPECT_EQ(rectOf(b),
              CRect(workArea.right - 170, workArea.bottom - 50, workArea.right - 20, workArea.bottom));

    // One second is 50 ticks, and sinking from 50 pixels takes 10 more, so 100 ticks outlast the
    // balloon.
    tick(a, 100);
    tick(b, 100);
    ASSERT_FALSE(IsWindow(a));
    ASSERT_FALSE(IsWindow(b));
    EXPECT_EQ(TBalloon::GetCount(), 0);

    // With the count back at zero the shift starts afresh, so the third balloon takes the place of
    // the first.
    auto* third = new TBalloon(150, 50);
    ASSERT_TRUE(third->Show());
    tick(third->GetSafeHwnd(), 10);
    EXPECT_EQ(rectOf(third->GetSafeHwnd()).right, workArea.right - 10);
    delete third;
}

TEST_F(TBalloonTest, WithoutLifeTimeItStaysUntilItsOwnerDeletesIt)
{
    auto* balloon = new TBalloon(100, 50);
    balloon->SetText("Adaptorscript ... is running !");
    balloon->SetLifeTime(0);
    ASSERT_TRUE(balloon->Show());
    const HWND hWnd = balloon->GetSafeHwnd();
    // 1000 ticks stand for 20 s; a life time of 0 means no end, not an immediate one.
    tick(hWnd, 1000);
    ASSERT_TRUE(IsWindow(hWnd));
    EXPECT_EQ(rectOf(hWnd).top, workArea.bottom - 50);
    delete balloon;
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(TBalloon::GetCount(), 0);
}

TEST_F(TBalloonTest, BackgroundFadesFromGreenAtTheRightToWhiteAtTheLeft)
{
    auto* balloon = new TBalloon(300, 100);
    balloon->SetLifeTime(0);
    ASSERT_TRUE(balloon->Show());
    tick(balloon->GetSafeHwnd(), 20);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(balloon, image));
    ASSERT_GT(image.cx, 200);
    const COLORREF green = RGB(155, 203, 143);
    EXPECT_EQ(image.At(image.cx - 1, 3), green);
    // For a width of 300 this is column 170, still inside the plain right half.
    EXPECT_EQ(image.At(image.cx / 2 + 20, 3), green);
    const COLORREF left = image.At(0, 3);
    // The green has red 155 and blue 143, so values above 240 in both show that the fade has
    // nearly reached white.
    EXPECT_GT(GetRValue(left), 240);
    EXPECT_GT(GetBValue(left), 240);
    delete balloon;
}

TEST_F(TBalloonTest, NoticesAreLargeOrSmallBalloons)
{
    const struct
    {
        BOOL large;
        int width;
        int height;
    } cases[] = {{TRUE, 300, 100}, {FALSE, 150, 50}};
    for (const auto& c : cases)
    {
        AUtil().ShowNotice("Recording macro", c.large);
        ASSERT_EQ(TBalloon::GetCount(), 1);
        HWND found = nullptr;
        // ShowNotice hands back no balloon, so its window is found by the tool window style; the
        // enumeration runs to the end and the last match counts.
        EnumWindows(
            [](HWND hWnd, LPARAM lParam) -> BOOL
            {
                if (GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)
                    *reinterpret_cast<HWND*>(lParam) = hWnd;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        ASSERT_NE(found, nullptr);
        // At 5 pixels a tick the large notice needs 100 / 5 = 20 ticks, the small one 50 / 5 = 10.
        tick(found, c.height / 5);
        EXPECT_EQ(rectOf(found).Size(), CSize(c.width, c.height)) << "large " << c.large;
        tick(found, 200 - c.height / 5); // up until 4 seconds have passed
        EXPECT_EQ(rectOf(found).Height(), c.height);
        tick(found, c.height / 5); // and down as fast as it came up
        EXPECT_FALSE(IsWindow(found));
        EXPECT_EQ(TBalloon::GetCount(), 0);
    }
}

TEST_F(TBalloonTest, ItsOwnTimerRaisesIt)
{
    auto* balloon = new TBalloon(150, 50);
    balloon->SetLifeTime(0);
    ASSERT_TRUE(balloon->Show());
    const HWND hWnd = balloon->GetSafeHwnd();
    EXPECT_FALSE(IsWindowVisible(hWnd)); // shown by the first tick, flat
    // Visibility alone would already hold during the rise, so the full height is awaited too.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return IsWindowVisible(hWnd) && rectOf(hWnd).Height() == 50; },
                                       INFINITE));
    delete balloon;
}

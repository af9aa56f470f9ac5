// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AfxTrackTipWindow under a real X server: a watched tip goes when the pointer really
// leaves its area (onto the rest of the window, or off the program's windows, where the toolkit
// hears only a leave) and when another window is shown, and stays while the pointer moves over
// the area.
#include "WindowTestSupport.h"

#include "support/XDisplay.h"

#include "ui/CommCtrl.h"
#include "ui/WindowFunctions.h"

#include <functional>

namespace
{
class TipWindowWatchXTest : public UiTest
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(tarvik::test::UseOwnXServer(error)) << error;
        UiTest::SetUp();
        ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_POPUP | WS_VISIBLE, 100, 100, 400,
                                   300, nullptr, nullptr));
        ASSERT_TRUE(area.Create(AfxRegisterWndClass(0), "area", WS_CHILD | WS_VISIBLE, CRect(20, 20, 220, 60),
                                &owner, 1));
        ASSERT_TRUE(tip.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, CRect(0, 0, 0, 0), &owner, 0));
        area.Watch({WM_PAINT});
        // On the screen: the server has shown it and asked for its picture.
        ASSERT_TRUE(AfxPumpTestEventsUntil([this] { return area.Count(WM_PAINT) > 0; }, 30000));
        area.GetWindowRect(&rcArea);
    }
    // The pointer on the area, then the tip shown beside it and watched.
    void HoverAndShowTip()
    {
        ASSERT_TRUE(tarvik::test::MovePointer(rcArea.left + 30, rcArea.CenterPoint().y));
        tip.SetWindowPos(&CWnd::wndTop, rcArea.right - 5, rcArea.top + 2, 120, 16,
                         SWP_NOOWNERZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
        ASSERT_TRUE(AfxTrackTipWindow(tip.GetSafeHwnd(), area.GetSafeHwnd()));
        AfxPumpTestEvents(1);
        ASSERT_TRUE(tip.IsWindowVisible());
    }
    bool TipGoes()
    {
        return AfxPumpTestEventsUntil([this] { return !tip.IsWindowVisible(); }, 30000) != FALSE;
    }

    CWnd owner;
    CRecorderWnd area;
    CWnd tip;
    CRect rcArea;
};
} // namespace

TEST_F(TipWindowWatchXTest, TipGoesWhenThePointerLeavesItsArea)
{
    struct Case
    {
        const char* id;
        std::function<bool()> leave;
    };
    const Case cases[] = {
        {"onto the rest of the window",
         [this] { return tarvik::test::MovePointer(rcArea.left + 30, rcArea.bottom + 100); }},
        {"off the program's windows", [] { return tarvik::test::MovePointer(1200, 950); }},
    };
    for (const Case& c : cases)
    {
        ASSERT_NO_FATAL_FAILURE(HoverAndShowTip()) << c.id;
        ASSERT_TRUE(tarvik::test::MovePointer(rcArea.left + 150, rcArea.top + 10)) << c.id;
        AfxPumpTestEvents(1);
        EXPECT_TRUE(tip.IsWindowVisible()) << c.id << ": a move over the area";
        ASSERT_TRUE(c.leave()) << c.id;
        EXPECT_TRUE(TipGoes()) << c.id;
    }
}

TEST_F(TipWindowWatchXTest, TipGoesWhenAnotherWindowIsShown)
{
    // A login box opened while the tip shows, without the keyboard moving: the tip does not stay
    // over it.
    ASSERT_NO_FATAL_FAILURE(HoverAndShowTip());
    CWnd box;
    ASSERT_TRUE(box.CreateEx(0, AfxRegisterWndClass(0), "Login", WS_POPUP | WS_CAPTION, 150, 150, 250, 120,
                             owner.GetSafeHwnd(), nullptr));
    box.ShowWindow(SW_SHOWNA);
    EXPECT_TRUE(TipGoes());
}

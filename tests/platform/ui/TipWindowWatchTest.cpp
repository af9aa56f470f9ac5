// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AfxTrackTipWindow: a tip window the program draws itself goes on leave, click, key,
// focus change, another window shown or moved and when its time is up, as the platform's tool tips
// do, and stays while the mouse only moves over the area that showed it.
#include "WindowTestSupport.h"

#include "ui/CommCtrl.h"
#include "ui/WindowFunctions.h"

#include <functional>

class TipWindowWatchTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "Owner",
                                   WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(area.Create(AfxRegisterWndClass(0), "area", WS_CHILD | WS_VISIBLE, CRect(20, 20, 120, 50),
                                &owner, 1));
        ASSERT_TRUE(other.Create(AfxRegisterWndClass(0), "other", WS_CHILD | WS_VISIBLE,
                                 CRect(20, 100, 120, 130), &owner, 2));
        ASSERT_TRUE(tip.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, CRect(0, 0, 0, 0), &owner, 0));
        area.SetFocus();
        AfxPumpTestEvents(1);
    }
    // Shows the tip beside the area and watches it; the tip's messages are recorded from here on.
    void ShowWatchedTip()
    {
        CRect rc;
        area.GetWindowRect(&rc);
        tip.SetWindowPos(&CWnd::wndTop, rc.right - 5, rc.top + 2, 80, 16,
                         SWP_NOOWNERZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
        ASSERT_TRUE(tip.IsWindowVisible());
        tip.Watch({WM_SHOWWINDOW});
        ASSERT_TRUE(AfxTrackTipWindow(tip.GetSafeHwnd(), area.GetSafeHwnd()));
    }
    // The tip was hidden through ShowWindow, so that its owner heard of it.
    bool HiddenAsAWindow() const
    {
        const Received* shown = tip.Last(WM_SHOWWINDOW);
        return !tip.IsWindowVisible() && shown && shown->wParam == FALSE;
    }

    CWnd owner;
    CWnd area;
    CWnd other;
    CRecorderWnd tip;
};

TEST_F(TipWindowWatchTest, TipGoesAsAToolTipGoes)
{
    struct Case
    {
        const char* id;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"mouse leaves the area", [this] { AfxTestMouse(&owner, WM_MOUSEMOVE, 250, 160); }},
        {"click on the area", [this] { AfxTestClick(&area, 5, 5); }},
        {"click elsewhere", [this] { AfxTestClick(&other, 5, 5); }},
        {"key", [this] { AfxTestKeyPress(&area, "A"); }},
        {"wheel", [this] { AfxTestWheel(&area, 5, 5, 120); }},
        {"focus moves", [this] { other.SetFocus(); }},
        {"window moves",
         [this]
         {
             owner.MoveWindow(40, 30, 300, 200);
             AfxPumpTestEventsUntil([this] { return !tip.IsWindowVisible(); }, 5000);
         }},
        {"window shown",
         [this]
         {
             CWnd box;
             ASSERT_TRUE(box.CreateEx(0, AfxRegisterWndClass(0), "Box", WS_POPUP | WS_CAPTION, 60, 60, 120,
                                      80, owner.GetSafeHwnd(), nullptr));
             box.ShowWindow(SW_SHOWNA);
             box.DestroyWindow();
         }},
    };
    for (const Case& c : cases)
    {
        area.SetFocus();
        AfxPumpTestEvents(1);
        ShowWatchedTip();
        c.act();
        AfxPumpTestEvents(1);
        EXPECT_TRUE(HiddenAsAWindow()) << c.id;
    }
}

TEST_F(TipWindowWatchTest, MovesOverTheAreaKeepTheTip)
{
    ShowWatchedTip();
    AfxTestMouse(&area, WM_MOUSEMOVE, 10, 10);
    AfxTestMouse(&area, WM_MOUSEMOVE, 90, 25);
    AfxPumpTestEvents(1);
    EXPECT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(tip.Count(WM_SHOWWINDOW), 0);
}

TEST_F(TipWindowWatchTest, TipGoesWhenItsTimeIsUpAndIsExpiredUntilTheMouseLeaves)
{
    ShowWatchedTip();
    ASSERT_TRUE(AfxTrackTipWindow(tip.GetSafeHwnd(), area.GetSafeHwnd(), 20));
    EXPECT_FALSE(AfxIsTipWindowExpired(tip.GetSafeHwnd(), area.GetSafeHwnd()));
    ASSERT_TRUE(AfxPumpTestEventsUntil([this] { return !tip.IsWindowVisible(); }, 5000));
    EXPECT_TRUE(HiddenAsAWindow());
    EXPECT_TRUE(AfxIsTipWindowExpired(tip.GetSafeHwnd(), area.GetSafeHwnd()));
    EXPECT_FALSE(AfxIsTipWindowExpired(tip.GetSafeHwnd(), other.GetSafeHwnd()));
    // Moves over the area and keys keep it expired; the mouse going away ends it.
    AfxTestMouse(&area, WM_MOUSEMOVE, 30, 10);
    AfxTestKeyPress(&area, "A");
    EXPECT_TRUE(AfxIsTipWindowExpired(tip.GetSafeHwnd(), area.GetSafeHwnd()));
    AfxTestMouse(&owner, WM_MOUSEMOVE, 250, 160);
    EXPECT_FALSE(AfxIsTipWindowExpired(tip.GetSafeHwnd(), area.GetSafeHwnd()));
}

TEST_F(TipWindowWatchTest, WatchEndsWithTheTip)
{
    // Hidden by its owner: a later click on a tip shown again without a watch leaves it alone.
    ShowWatchedTip();
    tip.ShowWindow(SW_HIDE);
    tip.SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    AfxTestClick(&area, 5, 5);
    AfxPumpTestEvents(1);
    EXPECT_TRUE(tip.IsWindowVisible());

    // A hidden tip or a missing window is not watched.
    tip.ShowWindow(SW_HIDE);
    EXPECT_FALSE(AfxTrackTipWindow(tip.GetSafeHwnd(), area.GetSafeHwnd()));
    EXPECT_FALSE(AfxTrackTipWindow(nullptr, area.GetSafeHwnd()));
}

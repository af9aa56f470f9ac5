// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the monitor functions: the screen a rectangle lies on, the nearest screen for one that
// lies on none, and the screen's rectangles.
#include "WindowTestSupport.h"

#include "ui/WinMonitor.h"

TEST_F(UiTest, MonitorFromRectFindsTheScreenOrTheNearestOne)
{
    const RECT onScreen = {10, 10, 110, 60};
    const HMONITOR primary = MonitorFromRect(&onScreen, MONITOR_DEFAULTTONULL);
    ASSERT_NE(primary, nullptr);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetMonitorInfo(primary, &info));
    EXPECT_TRUE(info.dwFlags & MONITORINFOF_PRIMARY);
    EXPECT_GT(info.rcMonitor.right - info.rcMonitor.left, 0);
    EXPECT_LE(info.rcWork.right - info.rcWork.left, info.rcMonitor.right - info.rcMonitor.left);

    const RECT farAway = {90000, 90000, 90100, 90050};
    EXPECT_EQ(MonitorFromRect(&farAway, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(MonitorFromRect(&farAway, MONITOR_DEFAULTTONEAREST), primary);
    EXPECT_EQ(MonitorFromRect(&farAway, MONITOR_DEFAULTTOPRIMARY), primary);
    EXPECT_FALSE(GetMonitorInfo(reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(999)), &info));
    EXPECT_EQ(MonitorFromRect(nullptr, MONITOR_DEFAULTTONEAREST), nullptr);
}

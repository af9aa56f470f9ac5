// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AIntervalSwitcher with AUtil::FillIntervalSwitcher: the entries in order, the periods
// the monitor frame's timer and the chart view receive for each choice, and a switcher without
// targets that only records its text.
#include "Dialogs/OracleDialogs/AIntervalSwitcher.h"

#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AGraficView.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"

#include "ProgramResourcesTest.h"

#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The monitor frame and the chart view as the switcher's targets, recording what they are told.
class RecordingMonitorFrame : public AOracleDatabaseMonitorChildFrame
{
public:
    std::vector<UINT> ids;
    void SetRefreshInterval(UINT nStringId) override
    {
        ids.push_back(nStringId);
        AOracleDatabaseMonitorChildFrame::SetRefreshInterval(nStringId);
    }
    // A frame of its own, without the monitor's pages.
    void GetTabContext(ATabContext** ppContext) override { *ppContext = nullptr; }
};

class RecordingGraficView : public AGraficView
{
public:
    std::vector<int> seconds;
    void SetRefreshSeconds(int nSeconds) override
    {
        seconds.push_back(nSeconds);
        AGraficView::SetRefreshSeconds(nSeconds);
    }
};

class AIntervalSwitcherTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(300, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        ASSERT_TRUE(
            switcher.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 150, 250), &parent, 8799));
        AUtil util;
        util.FillIntervalSwitcher(&switcher);
    }
    // Chooses the entry at a position as the user does: the box tells the form CBN_SELCHANGE.
    void Choose(int nPosition)
    {
        switcher.SetCurSel(nPosition);
        parent.SendMessage(WM_COMMAND, MAKEWPARAM(8799, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(switcher.GetSafeHwnd()));
    }
    CRecorderWnd parent;
    AIntervalSwitcher switcher;
};
} // namespace

TEST_F(AIntervalSwitcherTest, EntriesComeInOrderWithTheClockAndTheFirstSelected)
{
    const char* texts[] = {"15 seconds", "30 seconds", "1 minute",   "2 minutes",
                           "5 minutes",  "10 minutes", "30 minutes", "1 hour"};
    ASSERT_EQ(switcher.GetCount(), 8);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(switcher.ReadItemText(i), CString(texts[i])) << i;
        EXPECT_EQ(switcher.GetItemImage(i), 181) << i;
    }
    EXPECT_EQ(switcher.GetCurSel(), 0);
}

TEST_F(AIntervalSwitcherTest, EachChoiceSetsTheFrameTimerAndTheViewSeconds)
{
    RecordingMonitorFrame frame;
    RecordingGraficView view;
    switcher.SetFrame(&frame);
    switcher.SetView(&view);
    struct Case
    {
        int position;
        UINT id;
        UINT period;
        int seconds;
    } cases[] = {{0, 1423, 15000, 15},     {1, 1424, 30000, 30},    {2, 1425, 60000, 60},
                 {3, 1426, 120000, 120},   {4, 1427, 300000, 300},  {5, 1428, 600000, 600},
                 {6, 1429, 1800000, 1800}, {7, 1430, 3600000, 3600}};
    parent.Watch({WM_COMMAND});
    for (const Case& c : cases)
    {
        Choose(c.position);
        ASSERT_FALSE(frame.ids.empty());
        EXPECT_EQ(frame.ids.back(), c.id) << c.position;
        EXPECT_EQ(frame.GetRefreshPeriod(), c.period) << c.position;
        ASSERT_FALSE(view.seconds.empty());
        EXPECT_EQ(view.seconds.back(), c.seconds) << c.position;
        EXPECT_EQ(view.GetRefreshSeconds(), c.seconds) << c.position;
        EXPECT_EQ(switcher.GetChosenText(), switcher.ReadItemText(c.position));
    }
    // The box consumed its notifications: the form saw none of them.
    EXPECT_EQ(parent.Count(WM_COMMAND), 8);
    for (const Received& r : parent.received)
        EXPECT_EQ(reinterpret_cast<HWND>(r.lParam), switcher.GetSafeHwnd());
}

TEST_F(AIntervalSwitcherTest, ChoosingWithoutTargetsOnlyRecordsTheText)
{
    Choose(4);
    EXPECT_EQ(switcher.GetChosenText(), CString("5 minutes"));
    // No selection counts as the first entry.
    Choose(-1);
    EXPECT_EQ(switcher.GetCurSel(), 0);
    EXPECT_EQ(switcher.GetChosenText(), CString("15 seconds"));
}

TEST_F(AIntervalSwitcherTest, MonitorFrameRefreshIntervalAndTheImmediateRefresh)
{
    RecordingMonitorFrame frame;
    EXPECT_EQ(frame.GetRefreshPeriod(), 15000u);
    frame.SetRefreshInterval(1427);
    EXPECT_EQ(frame.GetRefreshPeriod(), 300000u);
    frame.SetRefreshInterval(9999);
    EXPECT_EQ(frame.GetRefreshPeriod(), 15000u);
    EXPECT_FALSE(frame.IsRefreshRunning());
    frame.SetRefreshInterval(0); // without a sampler and its timer there is nothing to refresh
    EXPECT_FALSE(frame.IsRefreshRunning());
    EXPECT_EQ(frame.GetRefreshPeriod(), 15000u);
    // With a window the refresh timer 1077 runs with the period.
    // (A frame with a window deletes itself when the window goes.)
    auto* pShown = new RecordingMonitorFrame;
    ASSERT_TRUE(pShown->CWnd::CreateEx(0, AfxRegisterWndClass(0), "monitor", WS_CHILD, CRect(0, 0, 50, 50),
                                       &parent, 1));
    pShown->SetRefreshInterval(1428);
    EXPECT_EQ(pShown->GetRefreshTimerId(),
              static_cast<UINT_PTR>(AOracleDatabaseMonitorChildFrame::kRefreshTimer));
    EXPECT_EQ(pShown->GetRefreshPeriod(), 600000u);
    pShown->DestroyWindow();
    // Out-of-table positions count as the first entry.
    UINT id = 0;
    int seconds = 0;
    AIntervalSwitcher::LookUpInterval(12, id, seconds);
    EXPECT_EQ(id, 1423u);
    EXPECT_EQ(seconds, 15);
}

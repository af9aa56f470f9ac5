// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle database monitor's frame and document in the started program with the
// stand-in OCI: its eleven tabs with the Overview first, its titles, the sampler on a session of
// its own with one pass at once, the intervals with their periods, timer and divisor, pause and
// Refresh as the pages' commands drive them, Refresh disabled while a pass runs, closing during a
// pass, the rights check of its command, and a frame without an Oracle node.
#include "OracleMonitorTest.h"

#include "Dialogs/OracleDialogs/AIntervalSwitcher.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorDoc.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorOverviewDlg.h"
#include "Kernel/AOracleConnection.h"
#include "Windows/ViewContainer.h"

#include "ui/CComboBox.h"

namespace
{
class AOracleDatabaseMonitorChildFrameTest : public OracleMonitorTest
{
protected:
    // A command of the toolbar, as its button sends it to the frame.
    void Command(UINT nCommand) { pFrame->SendMessage(WM_COMMAND, nCommand); }
    int Requests() { return Collector() ? Collector()->GetRequestCount() : -1; }
};
} // namespace

TEST_F(AOracleDatabaseMonitorChildFrameTest, ItOpensOnTheOverviewOfElevenTabsWithASamplerOnASessionOfItsOwn)
{
    ASSERT_NE(OpenMonitor(), nullptr) << FirstBox();
    std::vector<std::string> tabs;
    for (int i = 0; i < pFrame->GetTabCount(); ++i)
    {
        char text[ATabFrm::kTabTextSize] = {};
        TCITEM item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        pFrame->GetTabStrip().GetItem(i, &item);
        tabs.emplace_back(text);
    }
    EXPECT_EQ(tabs, (std::vector<std::string>{"Overview", "Logical I/O", "Sessions", "SGA Memory Usage",
                                              "Indexed Queries", "Shared Pool", "Physical I/O", "Event waits",
                                              "Hit Ratio", "Call Rates", "Miss Rates"}));
    EXPECT_EQ(pFrame->GetCurrentTab(), 0);
    auto* pOverview = dynamic_cast<AOracleDatabaseMonitorOverviewDlg*>(pFrame->GetActiveView());
    ASSERT_NE(pOverview, nullptr);
    EXPECT_EQ(pOverview->GetChartCount(), 10);
    EXPECT_EQ(pFrame->GetTabView(1), nullptr) << "a page is made when its tab is first shown";
    auto* pDoc = dynamic_cast<AOracleDatabaseMonitorDoc*>(pOverview->GetDocument());
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetTitle(), "Oracle Database : ORCL - scott");
    ViewContainer* pContainer = ViewContainer::Find(pOverview);
    ASSERT_NE(pContainer, nullptr);
    EXPECT_EQ(pContainer->GetDisplayName(), "Oracle Databasemonitor: ORCL");

    AUIThreadOracleDataCollector* pCollector = Collector();
    ASSERT_NE(pCollector, nullptr);
    EXPECT_EQ(pCollector->GetSeriesCount(), 42);
    ASSERT_NE(pCollector->GetConnection(), nullptr);
    EXPECT_NE(pCollector->GetConnection(), pRoot->GetConnection()) << "a second session";
    EXPECT_EQ(pFrame->GetRefreshPeriod(), 15000u);
    EXPECT_NE(pFrame->GetRefreshTimerId(), 0u);
    EXPECT_EQ(pCollector->GetDivisor(), 15);
    WaitForPasses(1); // asked for at once, before any tick
    EXPECT_EQ(pCollector->GetRequestCount(), 1);
}

TEST_F(AOracleDatabaseMonitorChildFrameTest, IntervalsSetThePeriodTheTimerAndTheDivisor)
{
    ASSERT_NE(OpenMonitor(), nullptr) << FirstBox();
    const struct
    {
        UINT nStringId;
        UINT nPeriod;
    } cases[] = {{1424, 30000},   {1425, 60000},   {1426, 120000}, {1427, 300000}, {1428, 600000},
                 {1429, 1800000}, {1430, 3600000}, {1423, 15000},  {4711, 15000}};
    for (const auto& c : cases)
    {
        pFrame->SetRefreshInterval(c.nStringId);
        EXPECT_EQ(pFrame->GetRefreshPeriod(), c.nPeriod) << c.nStringId;
        EXPECT_EQ(Collector()->GetDivisor(), static_cast<int>(c.nPeriod / 1000)) << c.nStringId;
        EXPECT_NE(pFrame->GetRefreshTimerId(), 0u) << c.nStringId;
    }

    // The switcher of the toolbar: "2 minutes" for the frame and the page that showed last.
    auto* pSwitcher = dynamic_cast<AIntervalSwitcher*>(pFrame->GetIntervalCombo());
    ASSERT_NE(pSwitcher, nullptr);
    pSwitcher->SetCurSel(3);
    pSwitcher->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(pSwitcher->GetDlgCtrlID(), CBN_SELCHANGE),
                                        reinterpret_cast<LPARAM>(pSwitcher->GetSafeHwnd()));
    EXPECT_EQ(pFrame->GetRefreshPeriod(), 120000u);
    EXPECT_EQ(Collector()->GetDivisor(), 120);
    auto* pPage = dynamic_cast<AGraficView*>(pFrame->GetActiveView());
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->GetRefreshSeconds(), 120);
    EXPECT_EQ(pPage->GetTimerPeriod(), 15000u) << "the page still redraws every 15 seconds";

    // At one minute, a counter that grew by 600 between two passes shows 10 per second.
    pFrame->SetRefreshInterval(1425);
    FirstPass();                           // the block changes grow by 300 ...
    dictionary.AdvanceMonitorStatistics(); // ... and 450
    Pass();                                // then by 600
    Pass();
    std::lock_guard<std::mutex> lock(Collector()->Lock());
    ASSERT_EQ(Collector()->GetSampleCount(), 3);
    EXPECT_EQ(Collector()->GetSample(0, 1).value, 750.0 / 60);
    EXPECT_EQ(Collector()->GetSample(0, 2).value, 10);
}

TEST_F(AOracleDatabaseMonitorChildFrameTest, PauseStopsTheTicksPassesAndRefreshTakesOneNowAndOneAtTheNextTick)
{
    ASSERT_NE(OpenMonitor(), nullptr) << FirstBox();
    FirstPass();
    CView* pOverview = pFrame->GetActiveView();
    Tick();
    EXPECT_EQ(Requests(), 2) << "a tick asks for a pass";
    WaitForPasses(2);

    Command(AOracleDatabaseMonitorGraficView::kToggleRefreshCommand);
    EXPECT_FALSE(pFrame->IsRefreshEnabled());
    EXPECT_EQ(State(pOverview, AOracleDatabaseMonitorGraficView::kToggleRefreshCommand).m_nCheck, 1);
    Tick();
    EXPECT_EQ(Requests(), 2) << "paused: no pass";

    // Refresh: one pass now, the charts redrawn now from what was collected, one more at the next tick.
    auto* pPage = dynamic_cast<AOracleDatabaseMonitorGraficView*>(pOverview);
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->GetChart(0)->GetCurve(0)->GetCount(), 1) << "one sample so far: placeholders";
    Command(AOracleDatabaseMonitorGraficView::kRefreshCommand);
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(pPage->GetChart(0)->GetCurve(0)->GetCount(), 2) << "redrawn while paused";
    EXPECT_FALSE(pFrame->IsRefreshRunning()) << "the page took the redraw request";
    EXPECT_TRUE(pFrame->IsCollectOnce());
    WaitForPasses(3);
    Tick();
    EXPECT_EQ(Requests(), 4) << "the tick after a refresh";
    WaitForPasses(4);
    Tick();
    EXPECT_EQ(Requests(), 4) << "and no more";

    // The pause is the page's own: another page redraws on its timer, and resumes the passes
    // from its own state when toggled.
    auto* pCalls = Page(9);
    ASSERT_NE(pCalls, nullptr);
    EXPECT_FALSE(pCalls->IsRefreshOnRequest());
    EXPECT_TRUE(pPage->IsRefreshOnRequest());
    EXPECT_EQ(State(pCalls, AOracleDatabaseMonitorGraficView::kToggleRefreshCommand).m_nCheck, 0);
    Command(AOracleDatabaseMonitorGraficView::kToggleRefreshCommand); // on Call Rates: pauses
    EXPECT_FALSE(pFrame->IsRefreshEnabled());
    Command(AOracleDatabaseMonitorGraficView::kToggleRefreshCommand);
    EXPECT_TRUE(pFrame->IsRefreshEnabled());
    Tick();
    EXPECT_EQ(Requests(), 5);
    WaitForPasses(5);
}

TEST_F(AOracleDatabaseMonitorChildFrameTest, RefreshIsDisabledWhileAPassRuns)
{
    ASSERT_NE(OpenMonitor(), nullptr) << FirstBox();
    FirstPass();
    CView* pPage = pFrame->GetActiveView();
    EXPECT_EQ(State(pPage, AOracleDatabaseMonitorGraficView::kRefreshCommand).m_bEnabled, TRUE);
    Script("hold SELECT value FROM v$sysstat WHERE name = 'db block changes'\n");
    standIn.ClearRecord();
    ASSERT_TRUE(Collector()->PostPass(FALSE));
    WaitUntilHeld();
    EXPECT_EQ(State(pPage, AOracleDatabaseMonitorGraficView::kRefreshCommand).m_bEnabled, FALSE);
    EXPECT_EQ(State(pPage, AOracleDatabaseMonitorGraficView::kToggleRefreshCommand).m_bEnabled, TRUE)
        << "pausing always works";
    ASSERT_TRUE(dynamic_cast<AOracleConnection*>(Collector()->GetConnection())->BreakRunningStatement());
    WaitForPasses(2);
    EXPECT_EQ(State(pPage, AOracleDatabaseMonitorGraficView::kRefreshCommand).m_bEnabled, TRUE);
}

TEST_F(AOracleDatabaseMonitorChildFrameTest, ClosingDuringAPassBreaksItOffAndReleasesTheSession)
{
    // The symptom: closing waited until the statement on the server ended, however long.
    ASSERT_NE(OpenMonitor(), nullptr) << FirstBox();
    FirstPass();
    Script("hold SELECT SUM(parse_calls) FROM v$sqlarea\n");
    ASSERT_TRUE(Collector()->PostPass(FALSE));
    WaitUntilHeld();
    const int nLogoffs = Logoffs();
    CloseMonitor();
    EXPECT_GE(standIn.Calls("OCIBreak").size(), 1u);
    EXPECT_EQ(Logoffs(), nLogoffs + 1) << "the second session is gone";
    EXPECT_EQ(Main()->MDIGetActive(), nullptr);
}

TEST_F(AOracleDatabaseMonitorChildFrameTest, AViewThatCannotBeReadIsNamedAndNothingOpens)
{
    Sql("DROP TABLE sys.v_$sqlarea");
    EXPECT_EQ(OpenMonitor(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "Databasemonitor is not accessable. It seems that you don\xC2\xB4t have enough rights to "
              "see the database statistics.\n\nThe select rights to the following objects are "
              "needed:\n\nV$SQLAREA\n");
    EXPECT_EQ(Main()->MDIGetActive(), nullptr);
}

TEST_F(AOracleDatabaseMonitorChildFrameTest, WithoutAnOracleNodeNothingOpensAndAFrameHasNoSampler)
{
    Focus(WorkBar()->GetProjectElement());
    EXPECT_EQ(OpenMonitor(), nullptr) << "the command wants an Oracle connection";
    EXPECT_TRUE(boxes.empty());
    // Opened through the template all the same: a frame without a sampler does nothing.
    ASSERT_TRUE(m_pApp->OpenOracleDatabaseMonitorTemplate());
    pFrame = dynamic_cast<AOracleDatabaseMonitorChildFrame*>(Main()->MDIGetActive());
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetCollector(), nullptr);
    Tick();
    Command(AOracleDatabaseMonitorGraficView::kRefreshCommand);
    EXPECT_EQ(State(pFrame->GetActiveView(), AOracleDatabaseMonitorGraficView::kRefreshCommand).m_bEnabled,
              FALSE);
    CloseMonitor();
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// End to end through the running program against the stand-in OCI: "Databasemonitor" in the menu
// of a connected Oracle root opens the monitor on its Overview; the curves appear after the
// second pass; the toolbar's interval switcher sets the period, the timer and the divisor; its
// pause button stops the passes and its Refresh takes one; closing the window while a pass waits
// for the server returns and ends the monitor's session. The timer ticks are sent as the timer
// sends them.
#include "OracleMonitorTest.h"

#include "Dialogs/OracleDialogs/AIntervalSwitcher.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorOverviewDlg.h"

#include "ui/UiTestHooks.h"

#include <algorithm>

namespace
{
using OracleDatabaseMonitorEndToEndTest = OracleMonitorTest;
} // namespace

TEST_F(OracleDatabaseMonitorEndToEndTest, TheMonitorFromTheNodesMenuSamplesPausesRefreshesAndCloses)
{
    const std::vector<std::string> menu = RightClickMenu(pRoot);
    EXPECT_NE(std::find(menu.begin(), menu.end(), "8719 Databasemonitor"), menu.end());
    RightClick(pRoot, [](HMENU) -> UINT { return 8719; });
    // The chosen command is posted to the main frame: its events run until a window opened (the
    // limit only ends a broken run).
    AfxPumpTestEventsUntil([&] { return Main()->MDIGetActive() != nullptr || !boxes.empty(); }, 60000);
    pFrame = dynamic_cast<AOracleDatabaseMonitorChildFrame*>(Main()->MDIGetActive());
    ASSERT_NE(pFrame, nullptr) << FirstBox();
    auto* pOverview = dynamic_cast<AOracleDatabaseMonitorOverviewDlg*>(pFrame->GetActiveView());
    ASSERT_NE(pOverview, nullptr) << "it opens on the Overview";
    auto pageTick = [&] { pOverview->SendMessage(WM_TIMER, AGraficView::kRefreshTimer); };

    // One pass: still the placeholders. The tick's pass: the curves.
    FirstPass();
    pageTick();
    EXPECT_EQ(Values(pOverview->GetChart(0), 0), std::vector<std::string>{"0"});
    Tick();
    WaitForPasses(2);
    pageTick();
    EXPECT_EQ(Values(pOverview->GetChart(0), 0), (std::vector<std::string>{"0", "20"}))
        << "300 blocks in 15 s";
    EXPECT_EQ(Values(pOverview->GetChart(1), 0), (std::vector<std::string>{"9", "9"}));

    // "1 minute" on the toolbar's switcher.
    auto* pSwitcher = dynamic_cast<AIntervalSwitcher*>(pFrame->GetIntervalCombo());
    ASSERT_NE(pSwitcher, nullptr);
    pSwitcher->SetCurSel(2);
    pSwitcher->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(pSwitcher->GetDlgCtrlID(), CBN_SELCHANGE),
                                        reinterpret_cast<LPARAM>(pSwitcher->GetSafeHwnd()));
    EXPECT_EQ(pFrame->GetRefreshPeriod(), 60000u);
    EXPECT_NE(pFrame->GetRefreshTimerId(), 0u);
    EXPECT_EQ(Collector()->GetDivisor(), 60);

    // The pause button: ticks take no pass; Refresh takes one at once.
    pFrame->SendMessage(WM_COMMAND, AOracleDatabaseMonitorGraficView::kToggleRefreshCommand);
    const int nRequests = Collector()->GetRequestCount();
    Tick();
    EXPECT_EQ(Collector()->GetRequestCount(), nRequests);
    pFrame->SendMessage(WM_COMMAND, AOracleDatabaseMonitorGraficView::kRefreshCommand);
    EXPECT_EQ(Collector()->GetRequestCount(), nRequests + 1);
    WaitForPasses(3);

    // Closing while a pass waits for the server.
    Script("hold SELECT SUM(executions) FROM v$sqlarea\n");
    ASSERT_TRUE(Collector()->PostPass(FALSE));
    WaitUntilHeld();
    const int nLogoffs = Logoffs();
    const HWND hFrame = pFrame->GetSafeHwnd();
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hFrame));
    pFrame = nullptr;
    EXPECT_EQ(Logoffs(), nLogoffs + 1);
}

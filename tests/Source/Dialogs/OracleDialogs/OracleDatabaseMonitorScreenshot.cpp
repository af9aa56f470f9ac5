// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI and its
// instance statistics, connects as scott, opens the database monitor from the root and lets it
// take 40 passes 15 seconds apart on a fixed clock (the counters growing between them), then
// renders its Overview into docs/screenshots/oracle-database-monitor.png. Run from the source
// root: build/bin/oracle_database_monitor_screenshot [folder].
#include "AOracle/OracleScreenshotSupport.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrameTestHooks.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"
#include "OciDictionaryFixture.h"
#include "ScreenshotSupport.h"
#include "Dialogs/OracleDialogs/AUIThreadOracleDataCollector.h"

#include "core/COleDateTime.h"
#include "core/KernelObjects.h"
#include "core/TestHooks.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    OciStandInLink standIn;
    if (!PrepareOracleStandIn(standIn, {}))
        return 1;
    OciDictionaryFixture dictionary(standIn);
    dictionary.AddMonitorStatistics();
    if (!dictionary.Errors().IsEmpty())
    {
        std::fprintf(stderr, "%s", dictionary.Errors().GetString());
        return 1;
    }
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectOracle(run);
    if (!run.OpenTreePath({""}, false))
        return 1;
    // The passes are taken here, on a clock that moves 15 seconds between them.
    SetDatabaseMonitorTimerPeriodForTest(0x7FFFFFFF);
    AfxSetTestClock(static_cast<LONGLONG>((COleDateTime(2026, 3, 4, 9, 50, 0).m_dt - 25569.0) * 86400000.0));
    CMainFrame* pMain = run.Frame();
    pMain->SendMessage(WM_COMMAND, 8719);
    auto* pFrame = dynamic_cast<AOracleDatabaseMonitorChildFrame*>(pMain->MDIGetActive());
    AUIThreadOracleDataCollector* pCollector = pFrame ? pFrame->GetCollector() : nullptr;
    if (pCollector == nullptr)
        return 1;
    for (int nPass = 1; nPass <= 40; ++nPass)
    {
        if (nPass > 1 && !pCollector->PostPass(FALSE))
            return 1;
        while (pCollector->GetPassCount() < nPass)
            ::WaitForSingleObject(pCollector->GetPassEndEvent(), INFINITE);
        dictionary.AdvanceMonitorStatistics();
        AfxAdvanceTestClock(15000);
    }
    // The window large enough for the ten charts' legends.
    pMain->MoveWindow(0, 0, 1280, 960);
    pFrame->MDIMaximize();
    if (auto* pOverview = dynamic_cast<AOracleDatabaseMonitorGraficView*>(pFrame->GetActiveView()))
        pOverview->UpdateCharts();
    AfxPumpTestEvents(100);
    const bool bSaved = run.SaveMainWindow(folder + "/oracle-database-monitor.png");
    AfxResetTestClock();
    pFrame->DestroyWindow();
    return bSaved ? 0 : 1;
}

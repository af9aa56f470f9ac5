// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, connects as
// scott and renders the Oracle session monitor on five sessions, then the "Session Info" sheet of
// one of them on its General info and Statistics pages, into docs/screenshots/
// oracle-session-monitor.png, oracle-session-info.png and oracle-session-statistics.png. Run from
// the source root: build/bin/session_monitor_screenshot [folder].
#include "AOracle/OracleScreenshotSupport.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleSessionInfo.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"
#include "Sessionmanagement/ASessionView.h"

#include "ui/CMDIChildWnd.h"
#include "ui/CPropertySheet.h"
#include "ui/UiTestHooks.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    OciStandInLink standIn;
    if (!PrepareOracleStandIn(
            standIn,
            {"INSERT INTO sys.\"v_$session\"(sid, \"serial#\", username, status, server, schemaname, osuser, "
             "machine, terminal, program, type, command, logon_time, sql_hash_value) VALUES "
             "(1, 1, NULL, 'ACTIVE', 'DEDICATED', 'SYS', 'oracle', 'dbhost', 'UNKNOWN', 'oracle@dbhost "
             "(PMON)', "
             "'BACKGROUND', 0, '2026-12-28 06:00:00', 0), "
             "(2, 1, NULL, 'ACTIVE', 'DEDICATED', 'SYS', 'oracle', 'dbhost', 'UNKNOWN', 'oracle@dbhost "
             "(DBW0)', "
             "'BACKGROUND', 0, '2026-12-28 06:00:00', 0), "
             "(12, 407, 'SCOTT', 'INACTIVE', 'DEDICATED', 'SCOTT', 'anna', 'ws-anna', 'pts/3', "
             "'sqlplus@ws-anna', "
             "'USER', 0, '2026-12-28 08:12:40', 0), "
             "(17, 1180, 'HR', 'ACTIVE', 'DEDICATED', 'HR', 'ben', 'ws-ben', 'pts/1', 'JDBC Thin Client', "
             "'USER', 3, '2026-12-28 08:40:02', 2918884618), "
             "(23, 95, 'SCOTT', 'KILLED', 'PSEUDO', 'SCOTT', 'carl', 'ws-carl', 'pts/7', 'tarvik', 'USER', "
             "0, "
             "'2026-12-28 07:55:21', 0)",
             "INSERT INTO sys.\"v_$statname\"(\"statistic#\", name, class) VALUES (0, 'logons cumulative', "
             "1), "
             "(1, 'logons current', 1), (2, 'opened cursors cumulative', 1), (3, 'opened cursors current', "
             "1), "
             "(4, 'user commits', 1), (5, 'user rollbacks', 1), (6, 'user calls', 1), (7, 'recursive calls', "
             "1), "
             "(9, 'session logical reads', 1), (12, 'CPU used by this session', 1), (13, 'session connect "
             "time', "
             "1), (20, 'session pga memory', 1)",
             "INSERT INTO sys.\"v_$sesstat\"(sid, \"statistic#\", value) VALUES (17, 0, 1), (17, 1, 1), (17, "
             "2, "
             "412), (17, 3, 6), (17, 4, 38), (17, 5, 2), (17, 6, 1977), (17, 7, 5130), (17, 9, 88214), (17, "
             "12, "
             "731), (17, 13, 1703), (17, 20, 1432568)"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectOracle(run);
    if (!run.OpenTreePath({""}, false))
        return 1;
    CMainFrame* pMain = run.Frame();
    pMain->SendMessage(WM_COMMAND, 32934);
    CMDIChildWnd* pFrame = pMain->MDIGetActive();
    auto* pView = pFrame ? dynamic_cast<ASessionView*>(pFrame->GetActiveView()) : nullptr;
    if (!pView || pView->GetReportCtrl().GetItemCount() != 5)
        return 1;
    pFrame->MDIMaximize();
    CReportCtrl& report = pView->GetReportCtrl();
    const int nRow = report.GetRowFromItem(3); // SID 17
    report.SelectRows(nRow, nRow);
    AfxPumpTestEvents(100);
    if (!run.SaveMainWindow(folder + "/oracle-session-monitor.png"))
        return 1;

    bool bGeneral = false, bStatistics = false;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pSheet = dynamic_cast<CPropertySheet*>(pWnd);
            if (!pSheet)
                return;
            AfxPumpTestEvents(100);
            bGeneral = SaveScreenshot(pSheet, folder + "/oracle-session-info.png");
            pSheet->SetActivePage(1);
            AfxPumpTestEvents(100);
            bStatistics = SaveScreenshot(pSheet, folder + "/oracle-session-statistics.png");
            pSheet->PressButton(PSBTN_CANCEL);
        });
    pView->SendMessage(WM_COMMAND, ASessionMonitorView::kShowInformation);
    AfxSetModalLoopHook({});
    return bGeneral && bStatistics ? 0 : 1;
}

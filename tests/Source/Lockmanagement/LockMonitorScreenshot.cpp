// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, connects as
// scott and renders the Oracle lock monitor with a blocking lock expanded into its three waiters,
// then the explain-plan window with a plan drawn, into docs/screenshots/oracle-lock-monitor.png
// and oracle-explain-plan.png. Run from the source root: build/bin/lock_monitor_screenshot [folder].
#include "AOracle/OracleScreenshotSupport.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"
#include "Lockmanagement/ALockView.h"
#include "Lockmanagement/LockMonitorFixture.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/CDocument.h"
#include "ui/CMDIChildWnd.h"
#include "ui/UiTestHooks.h"

#include <string>

// Renders two windows in one run of the program, checking the state before each picture and
// returning 1 at the first step that fails, so a wrong window is not saved. The order matters:
// dictionary rows and script are loaded before the program connects, since its statements are
// answered from them. The lock monitor is saved and closed before the explain-plan window opens. A
// failure in the second half leaves the first picture in place.
int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    // SID 17 holds the TX lock 393229/2817 in mode 6, and 23, 31 and 42 request mode 6 on the same
    // pair, which makes them its three waiters. The TM lock of SID 17 carries 73181, the object id
    // entered below as HR.EMPLOYEES.
    const std::vector<LockMonitorFixture::Lock> locks = {
        {17, "HR", "TX", 393229, 2817, 6, 0, 73181}, {23, "SCOTT", "TX", 393229, 2817, 0, 6, 0},
        {31, "SCOTT", "TX", 393229, 2817, 0, 6, 0},  {42, "BLAKE", "TX", 393229, 2817, 0, 6, 0},
        {17, "HR", "TM", 73181, 0, 3, 0, 73181},     {12, "SCOTT", "UL", 1073741921, 0, 6, 0, 0},
        {2, "BACKGROUND", "RT", 1, 0, 6, 0, 0},      {3, "BACKGROUND", "XR", 4, 0, 1, 0, 0},
    };
    OciStandInLink standIn;
    const CString dictionary = LockMonitorFixture::DictionarySql(locks);
    // The plan table already has cost and sqlstatement, so there is no old table to upgrade, and
    // its DEPT row gives the list an entry besides the statement explained here.
    if (!PrepareOracleStandIn(standIn,
                              {dictionary.GetString(),
                               "INSERT INTO sys.all_objects(owner, object_name, object_type, object_id) "
                               "VALUES('HR', 'EMPLOYEES', "
                               "'TABLE', 73181)",
                               "ATTACH DATABASE ':memory:' AS SCOTT",
                               "INSERT INTO sys.all_users(username) VALUES('SCOTT'), ('HR'), ('SYS')",
                               "CREATE TABLE SCOTT.PLAN_TABLE(statement_id, timestamp, remarks, operation, "
                               "options, object_node, "
                               "object_owner, object_name, object_instance, object_type, optimizer, "
                               "search_columns, id, parent_id, "
                               "position, other, cost, cardinality, bytes, sqlstatement)",
                               "INSERT INTO SCOTT.PLAN_TABLE(statement_id, timestamp, remarks, operation, "
                               "id, cost, sqlstatement) "
                               "VALUES('DEPT', '2026-12-27 16:20:00', 'departments', 'SELECT STATEMENT', 0, "
                               "2, 'SELECT * FROM dept')"}))
        return 1;
    CString error;
    // The five rows inserted for the id SCOTT form one tree: 1 below 0, 2 and 3 below 1, and 4
    // below 3.
    if (!standIn.LoadScript(
            LockMonitorFixture::ScriptLines(locks) +
                "statement DELETE FROM *\nrun\nstatement UPDATE *\nrun\n"
                "statement EXPLAIN PLAN SET STATEMENT_ID = 'SCOTT' INTO SCOTT.PLAN_TABLE FOR *\n"
                "sql INSERT INTO SCOTT.PLAN_TABLE(statement_id, timestamp, operation, options, object_owner, "
                "object_name, object_type, id, parent_id, cost) VALUES"
                "('SCOTT', '2026-12-28 10:05:00', 'SELECT STATEMENT', NULL, NULL, NULL, NULL, 0, NULL, 5),"
                "('SCOTT', '2026-12-28 10:05:00', 'NESTED LOOPS', NULL, NULL, NULL, NULL, 1, 0, 5),"
                "('SCOTT', '2026-12-28 10:05:00', 'TABLE ACCESS', 'FULL', 'SCOTT', 'DEPT', NULL, 2, 1, 2),"
                "('SCOTT', '2026-12-28 10:05:00', 'TABLE ACCESS', 'BY INDEX ROWID', 'SCOTT', 'EMP', NULL, 3, "
                "1, 1),"
                "('SCOTT', '2026-12-28 10:05:00', 'INDEX', 'RANGE SCAN', 'SCOTT', 'EMP_DEPT_IX', "
                "'NON-UNIQUE', 4, 3, "
                "1)\n",
            &error))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectOracle(run);
    if (!run.OpenTreePath({""}, false))
        return 1;
    CMainFrame* pMain = run.Frame();
    pMain->SendMessage(WM_COMMAND, 32834);
    CMDIChildWnd* pFrame = pMain->MDIGetActive();
    auto* pView = pFrame ? dynamic_cast<ALockView*>(pFrame->GetActiveView()) : nullptr;
    // All eight locks must be listed; a canned answer that did not match its statement would end
    // the run here.
    if (!pView || pView->GetReportCtrl().GetItemCount() != static_cast<int>(locks.size()))
        return 1;
    pFrame->MDIMaximize();
    CReportCtrl& report = pView->GetReportCtrl();
    // With eight rows this is index 7, the TX lock of SID 17.
    const int nBlocking = report.GetItemCount() - 1; // the first lock of the statement, at the bottom
    report.SelectRows(nBlocking, nBlocking);
    // The return value is the number of waiters found: 23, 31 and 42.
    if (pView->ExpandItem(nBlocking) != 3)
        return 1;
    // Lets pending layout and paint events run before the window is captured.
    AfxPumpTestEvents(100);
    if (!run.SaveMainWindow(folder + "/oracle-lock-monitor.png"))
        return 1;
    pFrame->DestroyWindow();

    // The text is handed over before the window is opened, so that it can be explained on opening.
    pMain->SetExplainText(1, "SELECT e.ename, d.dname\r\nFROM   emp e, dept d\r\nWHERE  e.deptno = d.deptno");
    // The form element is set just for the opening call and reset right after it, so later
    // commands do not find it still set.
    run.App().SetFormElement(pMain->GetWorkBarDlg()->GetActiveElement(), FALSE);
    run.App().OpenOracleExplainPlanTemplate();
    run.App().SetFormElement(nullptr, FALSE);
    AfxPumpTestEvents(100);
    auto* pExplain = dynamic_cast<AOracleExplainPlanChildFrame*>(pMain->MDIGetActive());
    if (!pExplain)
        return 1;
    pExplain->MDIMaximize();
    AfxPumpTestEvents(100);
    auto* pForm = dynamic_cast<AOracleExplainPlanDlg*>(pExplain->GetSplitter().GetPane(1, 0));
    // One tree item for each of the five scripted rows; another count means the plan was not drawn
    // completely.
    if (!pForm || pForm->GetPlanTree().GetCount() != 5)
        return 1;
    // The result is kept so that the modified flag is cleared even when saving failed.
    const bool bSaved = run.SaveMainWindow(folder + "/oracle-explain-plan.png");
    if (CDocument* pDoc = pExplain->GetActiveDocument())
        pDoc->SetModifiedFlag(FALSE); // the editor's text is not to be saved
    return bSaved ? 0 : 1;
}

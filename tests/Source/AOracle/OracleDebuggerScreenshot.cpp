// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI and its
// DBMS_DEBUG simulator, connects as scott and renders the main window at the second stop of a
// debugged block, with the watch, breakpoint and call-stack bars shown, into
// docs/screenshots/oracle-debugger-bars.png; then the dependency graph of a procedure (command
// 8808 on its node) into docs/screenshots/oracle-dependency-graph.png. Run from the source root:
// build/bin/oracle_debugger_screenshot [folder].
#include "ResultView/CBrowseChildFrame.h"
#include "ResultView/CMyGridView.h"
#include "AModulVisualizing/AModule.h"
#include "AModulVisualizing/AModuleList.h"
#include "AModulVisualizing/AModuleView.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AOracleDebugger.h"
#include "DBUtilities/AOracleUtil.h"
#include "DockableWindow/BreakpointList.h"
#include "DockableWindow/CallstackTree.h"
#include "DockableWindow/WatchList.h"
#include "OracleScreenshotSupport.h"
#include "Profiler/AOracleDbmsDebugger.h"
#include "ScreenshotSupport.h"
#include "SqlEditor/CUIThreadOracleDebugger.h"

#include "ui/UiTestHooks.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace
{
AOracleDbmsDebugger* g_pSession = nullptr; // the session the factory made last

const char* const kScript = "account scott tiger\nserver ORCL\n"
                            "debug event 9 - - - 2\ndebug event 9 - - - 3\ndebug event 6 APP RAISE_SAL 1 3\n"
                            "debug event 9 APP RAISE_SAL 1 4\ndebug event 9 - - - 4\n"
                            "debug value V_PCT 1 10\ndebug value V_ID 1 7839\ndebug value V_DONE 6\n"
                            "debug at 2 value V_PCT 1 12.5\n"
                            "debug backtrace 1: anonymous block\\n\n"
                            "debug at 2 backtrace 3: APP.RAISE_SAL\\n2: anonymous block\\n\n";

const char* const kBlock = "DECLARE\r\n  v_id   NUMBER := 7839;\r\n  v_pct  NUMBER := 10;\r\n"
                           "  v_done BOOLEAN;\r\nBEGIN\r\n  v_pct := v_pct * 1.25;\r\n"
                           "  raise_sal(v_id, v_pct);\r\n  v_done := TRUE;\r\nEND;";

bool SaveGraph(ProgramScreenshotRun& run, const std::string& folder)
{
    if (!run.OpenTreePath({"", "Schemas", "APP", "Procedures", "RAISE_SAL"}, false))
        return false;
    run.Frame()->SendMessage(WM_COMMAND, 8808);
    AfxPumpTestEvents(200);
    CMDIChildWnd* pChild = run.Frame()->MDIGetActive();
    if (pChild == nullptr)
        return false;
    pChild->MDIMaximize();
    AfxPumpTestEvents(200);
    // Ctrl+wheel four steps out about the procedure: the whole graph in the window, one module
    // selected by a click.
    auto* pView = dynamic_cast<AModuleView*>(pChild->GetActiveView());
    if (pView == nullptr || pView->FindModule(1) == nullptr)
        return false;
    for (int i = 0; i < 4; ++i)
    {
        CPoint root = pView->FindModule(1)->Centre();
        pView->LogicalToDevice(&root, 1);
        AfxTestWheel(pView, root.x, root.y, -120, MK_CONTROL);
    }
    AfxTestClick(pView, 2, 2);
    CPoint table = pView->FindModule(2)->Centre();
    pView->LogicalToDevice(&table, 1);
    AfxTestClick(pView, table.x, table.y);
    AfxPumpTestEvents(200);
    return SaveScreenshot(pChild, folder + "/oracle-dependency-graph.png");
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    OciStandInLink standIn;
    if (!PrepareOracleStandIn(
            standIn,
            {"DELETE FROM sys.all_users", "INSERT INTO sys.all_users(username) VALUES('APP')",
             "INSERT INTO sys.all_objects(owner, object_name, object_type, object_id, status) VALUES "
             "('APP', 'RAISE_SAL', 'PROCEDURE', 11, 'VALID'), ('APP', 'EMP', 'TABLE', 12, 'VALID'), "
             "('APP', 'PAYROLL', 'PACKAGE', 13, 'VALID'), ('APP', 'PAYROLL', 'PACKAGE BODY', 14, 'VALID'), "
             "('APP', 'GRADES', 'TABLE', 15, 'VALID'), ('APP', 'SAL_SEQ', 'SEQUENCE', 16, 'VALID'), "
             "('APP', 'DEPT_V', 'VIEW', 17, 'VALID'), ('APP', 'DEPT', 'TABLE', 18, 'VALID'), "
             "('APP', 'ROUND_SAL', 'FUNCTION', 19, 'VALID')",
             "INSERT INTO sys.public_dependency(object_id, referenced_object_id) VALUES (17, 18), (13, 15), "
             "(13, 19), (11, 17), (11, 16), (11, 13), (11, 12)"}))
        return 1;
    CString error;
    if (!standIn.LoadScript(kScript, &error))
    {
        std::fprintf(stderr, "%s\n", error.GetString());
        return 1;
    }
    AOracleDebugger::SetFactory(
        [](int nWatchdog) -> std::unique_ptr<AOracleDebugger>
        {
            auto pSession = std::make_unique<AOracleDbmsDebugger>(nWatchdog);
            g_pSession = pSession.get();
            return pSession;
        });
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectOracle(run);
    if (!run.OpenTreePath({""}, false))
        return 1;
    CMainFrame* pMain = run.Frame();

    // A browse window on the connection with the block, two watch entries and a breakpoint.
    pMain->SendMessage(WM_COMMAND, 32900);
    AfxPumpTestEvents(100);
    auto* pFrame = dynamic_cast<CBrowseChildFrame*>(pMain->MDIGetActive());
    auto* pEditor = pFrame ? dynamic_cast<CSampleView*>(pFrame->GetEditorView()) : nullptr;
    if (pEditor == nullptr)
        return 1;
    pFrame->MDIMaximize();
    pEditor->ReplaceAllText(kBlock);
    pMain->SetCompileDebug(TRUE);
    AOracleUtil().AddBreakpoint(pEditor, "APP", "RAISE_SAL", "1", "4", "-1", 118, 0);
    AOracleUtil().AddBreakpoint(pEditor, "", "", "0", "8", "-1", 0, 0);
    WatchListCtrl* pWatch = pMain->GetWatchList()->GetListCtrl();
    for (const char* pszVariable : {"V_DONE", "V_ID", "V_PCT"})
    {
        const CString variable(pszVariable);
        pWatch->AddWatch(nullptr, nullptr, nullptr, 0, &variable);
    }
    // A larger window, and bars deep enough for their rows.
    pMain->SetWindowPos(nullptr, 0, 0, 1200, 760, SWP_NOZORDER | SWP_NOACTIVATE);
    for (ADockingBar* pBar : {static_cast<ADockingBar*>(pMain->GetWatchList()),
                              static_cast<ADockingBar*>(pMain->GetBreakpointList()),
                              static_cast<ADockingBar*>(pMain->GetCallStack())})
        pBar->SetHorzSize(CSize(390, 170));
    pMain->ShowWatchList(TRUE);
    pMain->ShowBreakpointList(TRUE);
    pMain->ShowCallStack(TRUE);
    pMain->RecalcLayout();
    AfxPumpTestEvents(100);

    // F9 starts the session; the second stop shows the values and the stack of that stop.
    AfxTestKeyPress(pEditor, "F9");
    if (!AfxPumpTestEventsUntil([] { return g_pSession != nullptr; }, 10000) || !g_pSession->WaitForStops(1))
        return 1;
    AfxTestKeyPress(pEditor, "F11");
    if (!g_pSession->WaitForStops(2))
        return 1;
    AfxPumpTestEvents(200);
    const bool bBars = SaveScreenshot(pMain, folder + "/oracle-debugger-bars.png");
    // The run ends; the window goes without asking.
    g_pSession->SetCommand(2);
    AfxPumpTestEventsUntil(
        [pFrame]
        {
            std::lock_guard<std::recursive_mutex> lock(CUIThreadOracleDebugger::GetLock());
            return pFrame->GetEditorView() == nullptr ||
                   static_cast<CSampleView*>(pFrame->GetEditorView())->GetResultView()->GetDebuggerThread() ==
                       nullptr;
        },
        10000);
    pMain->SetCompileDebug(FALSE);
    pMain->SetDebuggerRunning(FALSE);
    pFrame->SetCloseLockMessage(0);
    pEditor->GetDocument()->SetModifiedFlag(FALSE);
    pFrame->SendMessage(WM_CLOSE);
    AfxPumpTestEvents(100);
    pMain->ShowWatchList(FALSE);
    pMain->ShowBreakpointList(FALSE);
    pMain->ShowCallStack(FALSE);
    const bool bGraph = SaveGraph(run, folder);
    AOracleDebugger::SetFactory({});
    return bBars && bGraph ? 0 : 1;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen on the demo database (made with
// isql-fb from share/demo/tarvik-demo.sql, as scripts/run does), connects with the InterBase
// login, runs a script that reads the customers through the script cursors of the work tree's
// connection and writes them to the Adaptor Output pane, and renders the main window into
// docs/screenshots/script-cursor-output.png. Run from the source root:
// build/bin/script_cursor_screenshot [file].
#include "AInterbase/AInterLoginDlg.h"
#include "CMainFrame.h"
#include "DockableWindow/AOutputBar.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"
#include "basic/BasicApi.h"
#include "basic/c_engine.h"

#include "ui/UiTestHooks.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/script-cursor-output.png";
    ScreenshotSession session(true);
    if (!session.IsReady() || !session.MakeDemoDatabase())
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.Connect(32898,
                [](CWnd* pWnd)
                {
                    if (auto* pLogin = dynamic_cast<AInterLoginDlg*>(pWnd))
                        pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                });
    CMainFrame* pMain = run.Frame();
    pMain->ShowOutputBar(TRUE);
    // Tall enough for the lines the script writes.
    pMain->GetOutputBar()->SetHorzSize(CSize(pMain->GetOutputBar()->GetHorzSize().cx, 190));
    pMain->GetOutputBar()->ShowAdaptorPane();
    const char* pszScript =
        "c = GetConnectionFromTree()\r\n"
        "h = OpenCursor(INTERBASE_DATABASE, c, \"SELECT CUST_NO, NAME, CITY, COUNTRY FROM CUSTOMER ORDER BY "
        "CUST_NO\")\r\n"
        "Output(\"Customers of the demo database:\")\r\n"
        "n = 0\r\n"
        "while FetchCursor(h) = \"0\"\r\n"
        "  n = n + 1\r\n"
        "  Output(\"  \" + trim(GetVarByPositionCursor(0)) + \"  \" + trim(GetVarByPositionCursor(1)) + \", "
        "\" + "
        "trim(GetVarByPositionCursor(2)) + \" (\" + trim(GetVarByPositionCursor(3)) + \")\")\r\n"
        "wend\r\n"
        "r = CloseCursor(h)\r\n"
        "Output(n + \" rows read through cursor \" + h)\r\n";
    if (!BasicLoadSource(pszScript) || !BasicRun(1, -1))
        return 1;
    while (BasicGetEngine()->HasLiveThread())
        BasicGetEngine()->WaitForThread(20);
    AfxPumpTestEvents(50);
    pMain->RecalcLayout();
    pMain->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    AfxPumpTestEvents(50);
    return SaveScreenshot(pMain, output) ? 0 : 1;
}

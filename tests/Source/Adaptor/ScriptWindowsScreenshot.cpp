// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder, runs a
// script whose input is answered in the "Terminal" window and renders that window to
// docs/screenshots/script-terminal.png, then a script's three-row dialog to
// script-dialog.png. Run from the source root: build/bin/script_windows_screenshot [folder].
#include "Adaptor/CInputDialogWnd.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"
#include "basic/BasicApi.h"
#include "basic/c_engine.h"

#include "ui/UiTestHooks.h"

#include <string>

namespace
{
// Runs two scripts that stop for input and photographs the program while they wait. A script goes
// on after BasicRun returns, so main pumps events until the awaited state is reached, then types
// or clicks the answer. The first script must have ended before the second is loaded.
bool RunScript(const char* pszText)
{
    return BasicLoadSource(pszText) && BasicRun(1, -1);
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    // A failed picture is only counted, so the second one is still attempted.
    int nFailures = 0;
    {
        ProgramScreenshotRun run;
        if (!run.IsReady() || !BasicEngineExists())
            return 1;
        c_terminal& terminal = BasicGetEngine()->GetTerminal();
        CWnd* pTerminal = CWnd::FromHandlePermanent(BasicGetTerminalWindow());
        if (pTerminal == nullptr ||
            !RunScript("print \"Tablespace report\"\r\nprint \"-----------------\"\r\n"
                       "input \"Schema? \", s\r\nprint \"Reading the tables of \"; s; \" ...\"\r\n"
                       "print \"USERS      12 tables   48 MB\"\r\nprint \"EXAMPLE     3 tables    2 MB\"\r\n"
                       "input \"Export to a sheet (y/n)? \", e\r\n"))
            return 1;
        AfxPumpTestEventsUntil([&] { return terminal.IsInputMode() != 0; }, 60000);
        AfxTestTypeText(pTerminal, "HR");
        AfxTestKeyPress(pTerminal, "Return");
        // Input mode alone could still be that of the first question, so the line count is checked
        // too: the second question is the seventh line.
        AfxPumpTestEventsUntil([&] { return terminal.GetLineCount() > 6 && terminal.IsInputMode() != 0; },
                               60000);
        // Typed but not yet confirmed, so the picture shows the answer while the script still
        // waits.
        AfxTestTypeText(pTerminal, "y");
        AfxPumpTestEvents(50);
        if (!SaveScreenshot(pTerminal, folder + "/script-terminal.png"))
            ++nFailures;
        AfxTestKeyPress(pTerminal, "Return");
        AfxPumpTestEventsUntil([] { return !BasicIsRunning(); }, 60000);

        c_input_dialog& dialog = BasicGetEngine()->GetInputDialog();
        if (!RunScript("owner = \"HR\"\r\nrows = 500\r\nratio = 0.25\r\ndialog \"Sample rows\"\r\n"
                       "\"Owner\", owner\r\n\"Rows per table\", rows\r\n\"Share of the rows\", ratio\r\n"
                       "enddialog\r\n"))
            return 1;
        AfxPumpTestEventsUntil([&] { return dialog.IsVisible(); }, 60000);
        // Looked up only once the dialog is visible.
        auto* pDialog = dynamic_cast<CInputDialogWnd*>(CWnd::FromHandlePermanent(dialog.GetWindow()));
        if (pDialog == nullptr)
            return 1;
        AfxPumpTestEvents(50);
        if (!SaveScreenshot(pDialog, folder + "/script-dialog.png"))
            ++nFailures;
        // Confirming the dialog lets the script run to its end before the program is taken down at
        // the close of this block.
        pDialog->GetOkButton().SendMessage(BM_CLICK);
        AfxPumpTestEventsUntil([] { return !BasicIsRunning(); }, 60000);
    }
    return nFailures == 0 ? 0 : 1;
}

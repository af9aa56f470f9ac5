// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder, opens
// the script workbench with command 8774, runs a script to a breakpoint inside a sub and renders
// the workbench, halted with its variables and error panes open and the "Terminal" beside it, to
// docs/screenshots/script-workbench.png. Run from the source root:
// build/bin/script_workbench_screenshot [folder].
#include "Adaptor/CBasicEditWnd.h"
#include "Adaptor/CSourceView.h"
#include "CTarvikApp.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"
#include "basic/BasicApi.h"

#include "ui/UiTestHooks.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    bool bSaved = false;
    {
        ProgramScreenshotRun run;
        auto* pApp = dynamic_cast<CTarvikApp*>(AfxGetApp());
        CBasicEditWnd* pFrame = pApp ? pApp->GetScriptEditWnd() : nullptr;
        if (!run.IsReady() || !BasicEngineExists() || pFrame == nullptr || AfxGetMainWnd() == nullptr)
            return 1;
        AfxGetMainWnd()->SendMessage(WM_COMMAND, 8774);
        pFrame->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER);
        CSourceView* pSource = pFrame->GetSourceView();
        pSource->SetFocus();
        const char* const lines[] = {"REM Sum the sizes of a few tables",
                                     "sub report(name, size)",
                                     "  total = total + size",
                                     "  print name; \" \"; size; \" MB\"",
                                     "endsub",
                                     "total = 0",
                                     "report(\"USERS\", 48)",
                                     "report(\"EXAMPLE\", 2)",
                                     "print \"total \"; total"};
        for (size_t i = 0; i < sizeof(lines) / sizeof(lines[0]); ++i)
        {
            if (i > 0)
                AfxTestKeyPress(pSource, "Return");
            AfxTestTypeText(pSource, lines[i]);
        }
        pSource->MoveToLine(2);
        pFrame->SendMessage(WM_COMMAND, 40023);
        pFrame->SendMessage(WM_COMMAND, 40003);
        CCrystalTextBuffer& buffer = pFrame->GetTextBuffer();
        AfxPumpTestEventsUntil([&] { return BasicIsStopped() && buffer.GetFlaggedLine(0x10000) == 2; },
                               60000);
        pFrame->SendMessage(WM_COMMAND, 40003);
        AfxPumpTestEventsUntil([&] { return BasicIsStopped() && buffer.GetFlaggedLine(0x10000) == 2; },
                               60000);
        pFrame->ShowErrorPane();
        CWnd* pTerminal = CWnd::FromHandlePermanent(BasicGetTerminalWindow());
        if (pTerminal == nullptr)
            return 1;
        pTerminal->SetWindowPos(nullptr, 810, 0, 420, 300, SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
        AfxPumpTestEvents(50);
        bSaved = SaveScreenshotWithPopups(pFrame, {pTerminal}, folder + "/script-workbench.png");
        BasicStop();
        AfxPumpTestEventsUntil([] { return !BasicIsRunning(); }, 60000);
    }
    return bSaved ? 0 : 1;
}

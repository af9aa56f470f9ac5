// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder with the
// shipped preferences, opens a PL/SQL block with an undeclared name in an SQL editor, runs
// "Check Oracle SQL" (8863) and renders the main window with the output bar's entries into a PNG
// file, by default docs/screenshots/plsql-check.png.
// Run from the source root: build/bin/plsql_check_screenshot [file].
#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "MainWindowScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/CMultiDocTemplate.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <string>

namespace
{
const char kBlock[] = "DECLARE\n"
                      "  n NUMBER;\n"
                      "BEGIN\n"
                      "  IF f(n) > 0 THEN\n"
                      "    NULL;\n"
                      "  END IF;\n"
                      "END;";
} // namespace

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/plsql-check.png";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    int nResult = 1;
    {
        // Closing asks about the unsaved text: No.
        MainWindowScreenshotRun run(900, 640, true);
        CSampleView* pView = run.IsReady() ? run.OpenSqlEditor() : nullptr;
        if (pView)
        {
            pView->InsertText(kBlock);
            pView->GetParentFrame()->ShowWindow(SW_MAXIMIZE);
            pView->SendMessage(WM_COMMAND, 8863);
            if (run.SaveMainWindow(output))
                nResult = 0;
        }
    }
    if (nResult != 0)
        std::fprintf(stderr, "the checked editor could not be rendered to %s\n", output.c_str());
    return nResult;
}

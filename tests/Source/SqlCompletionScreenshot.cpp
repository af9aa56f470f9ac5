// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder, opens an
// SQL editor with word completion on, runs one harvest pass over its text, types the start of a
// word and renders the editor's window with the completion tip offering the rest into a PNG
// file, by default docs/screenshots/sql-completion-tip.png.
// Run from the source root: build/bin/sql_completion_screenshot [file].
#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "MainWindowScreenshotRun.h"
#include "ScreenshotSupport.h"
#include "SqlEditor/AUIThreadWordCompletion.h"

#include "ui/CMultiDocTemplate.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/sql-completion-tip.png";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    int nResult = 1;
    {
        // The closing asks about the unsaved text: No.
        MainWindowScreenshotRun run(760, 420, true);
        if (run.IsReady())
        {
            CMainFrame* pFrame = run.Frame();
            CSampleView* pView = run.OpenSqlEditor();
            if (pView)
            {
                pView->GetParentFrame()->ShowWindow(SW_MAXIMIZE);
                pView->SetWordCompletion(TRUE);
                pView->InsertText("SELECT customer_id, order_date\n  FROM orders\n WHERE ");
                // One pass, as the editor's timer would start it.
                AUIThreadWordCompletion pass;
                pass.SetView(pView);
                pass.SetText("SELECT customer_id, order_date\n  FROM orders\n");
                pass.FillTable();
                // The window settles first: its activation would hide a shown tip.
                pFrame->RecalcLayout();
                AfxPumpTestEvents(300);
                for (const char* p = "order"; *p; ++p)
                    pView->OnChar(static_cast<unsigned char>(*p), 1, 0);
                if (pView->GetCompletionTip().IsShowing() &&
                    SaveScreenshotWithPopups(pFrame, {&pView->GetCompletionTip()}, output))
                    nResult = 0;
            }
        }
    }
    if (nResult != 0)
        std::fprintf(stderr, "the completion tip could not be rendered to %s\n", output.c_str());
    return nResult;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder with the
// shipped preferences, opens an SQL file, and renders the main window into a PNG file, by default
// docs/screenshots/main-window.png. Run from the source root: build/bin/main_window_screenshot [file].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "MainWindowScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/CBitmap.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
const char kSampleSql[] = "-- Orders of the last week with their customers\n"
                          "SELECT o.order_id, o.order_date, c.name, o.total\n"
                          "  FROM orders o\n"
                          "  JOIN customers c ON c.customer_id = o.customer_id\n"
                          " WHERE o.order_date > SYSDATE - 7\n"
                          " ORDER BY o.order_date DESC;\n";
} // namespace

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/main-window.png";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    const std::string sqlFile = session.GetHome() + "/orders.sql";
    std::ofstream(sqlFile) << kSampleSql;

    int nResult = 1;
    {
        MainWindowScreenshotRun run(1100, 720, false);
        if (run.IsReady())
        {
            CMainFrame* pFrame = run.Frame();
            run.App().OpenSqlFile(sqlFile.c_str());
            pFrame->RefreshWindowTabs();
            pFrame->ShowOutputBar(TRUE);
            pFrame->WriteOutputText("Connected to the local SQLite database.");
            if (run.SaveMainWindow(output))
                nResult = 0;
        }
    }
    if (nResult != 0)
        std::fprintf(stderr, "the main window could not be rendered to %s\n", output.c_str());
    return nResult;
}

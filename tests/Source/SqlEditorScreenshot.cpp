// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder with the
// shipped preferences, opens an SQL file in an editor window, switches its line numbers on and
// renders the editor's window into a PNG file, by default docs/screenshots/sql-editor.png.
// Run from the source root: build/bin/sql_editor_screenshot [file].
#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "Registry/APreferenceStore.h"
#include "MainWindowScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/CMultiDocTemplate.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace
{
const char kSampleSql[] = "-- Open orders of the last week with their customers\n"
                          "SELECT o.order_id, o.order_date, c.name,\n"
                          "       NVL(o.total, 0) AS total, 'open' AS state\n"
                          "  FROM orders o\n"
                          "  JOIN customers c ON c.customer_id = o.customer_id\n"
                          " WHERE o.order_date > SYSDATE - 7\n"
                          "   AND o.status = 'OPEN' /* not yet shipped */\n"
                          " ORDER BY o.order_date DESC;\n";
} // namespace

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/sql-editor.png";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    const std::string sqlFile = session.GetHome() + "/open-orders.sql";
    std::ofstream(sqlFile) << kSampleSql;

    int nResult = 1;
    {
        MainWindowScreenshotRun run(900, 560, false);
        if (run.IsReady())
        {
            // A user's editor font of 16 pixels, large enough for the margin's line numbers.
            if (APreferenceStore* pStore = run.App().GetPreferenceStore())
                pStore->GetSettings().m_sEditorFontHeight = "16";
            CSampleView* pView = run.OpenSqlEditor(sqlFile.c_str());
            if (pView)
            {
                pView->SendMessage(WM_COMMAND, CSampleDoc::kLineNumbersCommand);
                pView->GetParentFrame()->ShowWindow(SW_MAXIMIZE);
                pView->SetCursorPos(CPoint(15, 3));
                if (run.SaveMainWindow(output))
                    nResult = 0;
            }
        }
    }
    if (nResult != 0)
        std::fprintf(stderr, "the SQL editor could not be rendered to %s\n", output.c_str());
    return nResult;
}

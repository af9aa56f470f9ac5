// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen in a fresh settings folder, puts a
// few statements into the SQL history and renders the SQL history window (command 8751) to
// docs/screenshots/sql-history-window.png, and the same window folded by Show/Hide SQL to
// sql-history-window-folded.png. Run from the source root: build/bin/sql_history_screenshot
// [folder].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "SqlEditor/ASQLHistorie.h"
#include "ScreenshotSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    int nFailures = 0;
    {
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        CTarvikApp app;
        CMainFrame* pFrame = app.InitInstance() ? app.GetMainFrame() : nullptr;
        if (pFrame == nullptr)
            return 1;
        AUtil util;
        util.AddToSqlHistory("SELECT owner, table_name, tablespace_name, num_rows, last_analyzed, "
                             "partitioned FROM all_tables WHERE owner = 'HR' ORDER BY table_name",
                             23);
        util.AddToSqlHistory("UPDATE employees SET salary = salary * 1.05 WHERE department_id = 50", 23);
        util.AddToSqlHistory("SELECT * FROM customers", 47);
        util.AddToSqlHistory("SELECT c.relname, c.reltuples FROM pg_class c WHERE c.relkind = 'r'", 132);
        util.AddToSqlHistory("SELECT count(*) FROM orders o JOIN order_lines l ON l.order_id = o.id", 132);

        pFrame->SendMessage(WM_COMMAND, 8751);
        ASQLHistorie* pDlg = pFrame->GetSqlHistoryDialog();
        if (pDlg == nullptr)
            return 1;
        pDlg->MoveWindow(0, 0, 640, 420);
        pDlg->CheckDlgButton(ASQLHistorie::kClearOptionId, BST_CHECKED);
        pDlg->GetList().SetSel(1, TRUE);
        AfxPumpTestEvents(50);
        if (!SaveScreenshot(pDlg, folder + "/sql-history-window.png"))
            ++nFailures;

        pDlg->GetShowHideButton().SendMessage(BM_CLICK);
        AfxPumpTestEvents(50);
        if (!SaveScreenshot(pDlg, folder + "/sql-history-window-folded.png"))
            ++nFailures;
        pFrame->DestroyWindow();
        AfxSetMessageBoxHook({});
    }
    return nFailures == 0 ? 0 : 1;
}

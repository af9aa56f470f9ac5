// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and
// the setting MSSQLLibraryPath naming the stand-in DB-Library, sends Connect to MSSQL, fills the
// login and renders it into docs/screenshots/mssql-login.png, presses OK and renders the main
// window with the new root into mssql-root.png; then, the stand-in answering a small catalogue,
// expands "Databases", a database, "Tables", a table, its "Columns" and "Constraints" into
// mssql-tree.png; opens the procedure usp_open_orders from "Procedures" into
// mssql-procedure-editor.png, the database form of sales into mssql-database-form.png, and the
// column chooser of an editor on sales for the alias typed before a "." into
// mssql-column-chooser.png. Run from the source root: build/bin/mssql_screenshot [folder].
#include "AMSSQL/AMSSQLLoginDlg.h"
#include "AMSSQL/ATreeMSSQLProcedure.h"
#include "CMainFrame.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "DbLibCatalogue.h"
#include "DbLibStandInLink.h"
#include "Dialogs/MSSQLDialogs/AMSSQLSourceHelp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ProgramScreenshotRun.h"
#include "Registry/ARegistry.h"
#include "ScreenshotSupport.h"

#include "ui/CDocument.h"
#include "ui/CMDIChildWnd.h"
#include "ui/UiTestHooks.h"

#include <string>

namespace
{
// A sales database beside the system databases.
DbLibCatalogue Catalogue()
{
    DbLibCatalogue::Table orders{"orders",
                                 "dbo",
                                 false,
                                 "101",
                                 {{"order_id", "int", "4", "10", "0", "0"},
                                  {"customer_id", "int", "4", "10", "0", "0"},
                                  {"ordered_at", "datetime", "8", "23", "3", "0"},
                                  {"note", "nvarchar", "200", "0", "0", "1"}},
                                 {{"pk_orders", "PK", {"order_id"}},
                                  {"fk_orders_customers", "F", {"customer_id"}},
                                  {"ck_orders_date", "C", {}}}};
    DbLibCatalogue::Table customers{"customers", "dbo", false, "102", {}, {}};
    DbLibCatalogue::Table lines{"order_lines", "dbo", false, "103", {}, {}};
    DbLibCatalogue catalogue;
    catalogue.databases = {
        {"master", "", {"master", "mastlog"}, {}, {}},
        {"model", "", {"modeldev", "modellog"}, {}, {}},
        {"msdb", "", {"MSDBData", "MSDBLog"}, {}, {}},
        {"sales", "", {"sales_data", "sales_log"}, {customers, lines, orders}, {"v_open_orders"}}};
    catalogue.databases.back().procedures = {{"usp_close_order", {}},
                                             {"usp_open_orders", {{1, "@customer_id", "int"}}}};
    return catalogue;
}

// The source of usp_open_orders, the form's row and the chooser's answers.
std::string More()
{
    std::string source = "database sales\nbatch " +
                         std::string(ATreeMSSQLProcedure::SourceStatement("usp_open_orders")) + "\n";
    for (int i = 1; i <= 16; ++i)
        source += "column text" + std::to_string(i) + " varchar\n";
    const std::string text = "-- The open orders of one customer, newest first\r\n"
                             "CREATE PROCEDURE usp_open_orders @customer_id int\r\nAS\r\nBEGIN\r\n"
                             "    SET NOCOUNT ON\r\n    SELECT o.order_id, o.ordered_at, o.note\r\n"
                             "    FROM   orders o\r\n    WHERE  o.customer_id = @customer_id\r\n"
                             "    ORDER BY o.ordered_at DESC\r\nEND\r\n";
    // Slices of 250 characters, line ends written as the script writes them.
    source += "column textlength int\nrow ";
    for (size_t i = 0; i < 16; ++i)
    {
        std::string slice = i * 250 < text.size() ? text.substr(i * 250, 250) : std::string();
        std::string escaped;
        for (char c : slice)
            escaped += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
        source += (i ? "|" : "") + (slice.empty() ? std::string("\\N") : escaped);
    }
    source += "|" + std::to_string(text.size()) + "\n";
    source += "batch SELECT xtype FROM   sysobjects WHERE  name = 'orders'\ncolumn xtype char\nrow U \n";
    source += "batch " + std::string(AMSSQLSourceHelp::ColumnsOf("orders")) +
              "\ncolumn name varchar\nrow customer_id\nrow note\nrow order_id\nrow ordered_at\n";
    source += "database *\n"
              "batch SELECT name,        crdate FROM   dbo.sysdatabases WHERE name = 'sales'\n"
              "column name varchar\ncolumn crdate datetime\nrow sales|2024-03-01 10:20:30\n"
              "batch SELECT name FROM dbo.sysdatabases order by name\ncolumn name varchar\nrow master\nrow "
              "model\nrow msdb\nrow sales\n";
    return source;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    DbLibStandInLink standIn;
    if (!standIn.IsLoaded())
        return 1;
    {
        ARegistry registry;
        registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS);
        registry.WriteString("MSSQLLibraryPath", DbLibStandInLink::LibraryPath());
    }
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    int failures = 0;
    run.Connect(33007,
                [&](CWnd* pWnd)
                {
                    if (auto* pLogin = dynamic_cast<AMSSQLLoginDlg*>(pWnd))
                    {
                        pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdServer, "SALESSRV");
                        pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdUser, "sa");
                        pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdPassword, "secret");
                        if (!ProgramScreenshotRun::SaveDialog(pLogin, folder + "/mssql-login.png"))
                            ++failures;
                        pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                    }
                });
    if (!run.SaveMainWindow(folder + "/mssql-root.png"))
        ++failures;

    standIn.LoadScript((Catalogue().Script() + More()).c_str());
    if (!run.OpenTreePath({"", "Databases", "sales", "Tables", "orders", "Columns"}) ||
        !run.OpenTreePath({"", "Databases", "sales", "Tables", "orders", "Constraints"}))
        return 1;
    if (!run.SaveMainWindow(folder + "/mssql-tree.png"))
        ++failures;

    AWorkBarDlg* pWorkBar = run.App().GetWorkBarDlg();
    // The procedure editor, as Alter object opens it.
    if (!run.OpenTreePath({"", "Databases", "sales", "Procedures", "usp_open_orders"}, false))
        return 1;
    pWorkBar->GetActiveElement()->OnAlterObject();
    AfxPumpTestEvents(10);
    if (CMDIChildWnd* pProcedure = run.Frame()->MDIGetActive())
        pProcedure->MDIMaximize();
    AfxPumpTestEvents(10);
    if (!run.SaveMainWindow(folder + "/mssql-procedure-editor.png"))
        ++failures;

    // The database form of sales.
    if (!run.OpenTreePath({"", "Databases", "sales"}, false))
        return 1;
    pWorkBar->GetActiveElement()->OnAlterObject();
    AfxPumpTestEvents(10);
    if (!run.SaveMainWindow(folder + "/mssql-database-form.png"))
        ++failures;

    // An editor on sales, an alias and a dot typed: the chooser with the table's columns.
    run.Frame()->SendMessage(WM_COMMAND, 32900);
    AfxPumpTestEvents(10);
    CMDIChildWnd* pChild = run.Frame()->MDIGetActive();
    CDocument* pDoc = pChild ? pChild->GetActiveDocument() : nullptr;
    CSampleView* pEditor = nullptr;
    for (POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr; pos && !pEditor;)
        pEditor = dynamic_cast<CSampleView*>(pDoc->GetNextView(pos));
    if (pEditor == nullptr)
        return 1;
    const CString text = "SELECT o. FROM orders o WHERE o.customer_id = 7";
    pEditor->ReplaceAllText(text);
    pEditor->PlaceCaretAt(CPoint(9, 0));
    CRect rect;
    pEditor->GetWindowRect(&rect);
    AMSSQLSourceHelp chooser(pEditor->GetConnection(), "", "o", rect.left + 60, rect.top + 20, pEditor);
    if (!chooser.Prepare("", "o"))
        return 1;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            if (pWnd != &chooser)
                return;
            chooser.SendDlgItemMessage(AMSSQLSourceHelp::IDC_LIST, LB_SETCURSEL, 2, 0);
            if (!ProgramScreenshotRun::SaveDialog(&chooser, folder + "/mssql-column-chooser.png"))
                ++failures;
            chooser.EndDialog(IDCANCEL);
        });
    chooser.DoModal();
    AfxSetModalLoopHook({});
    pDoc->SetModifiedFlag(FALSE); // nothing to ask at the end
    return failures == 0 ? 0 : 1;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and
// the setting MSSQLLibraryPath naming the stand-in DB-Library, sends Connect to MSSQL, fills the
// login and renders it into docs/screenshots/mssql-login.png, presses OK and renders the main
// window with the new root into mssql-root.png; then, the stand-in answering a small catalogue,
// expands "Databases", a database, "Tables", a table, its "Columns" and "Constraints" into
// mssql-tree.png. Run from the source root: build/bin/mssql_screenshot [folder].
#include "AMSSQL/AMSSQLLoginDlg.h"
#include "DbLibCatalogue.h"
#include "DbLibStandInLink.h"
#include "ProgramScreenshotRun.h"
#include "Registry/ARegistry.h"
#include "ScreenshotSupport.h"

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
    return catalogue;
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

    standIn.LoadScript(Catalogue().Script().c_str());
    if (!run.OpenTreePath({"", "Databases", "sales", "Tables", "orders", "Columns"}) ||
        !run.OpenTreePath({"", "Databases", "sales", "Tables", "orders", "Constraints"}))
        return 1;
    if (!run.SaveMainWindow(folder + "/mssql-tree.png"))
        ++failures;
    return failures == 0 ? 0 : 1;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and
// the setting OracleLibraryPath naming the stand-in OCI, whose dictionary holds a few schemas and
// tables; sends Connect to Oracle and answers the login, expands the root, Schemas, the schema
// APP and its Tables from the work tree and renders the main window with the work bar into
// docs/screenshots/oracle-tree.png. Run from the source root:
// build/bin/oracle_tree_screenshot [folder].
#include "CMainFrame.h"
#include "OracleScreenshotSupport.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    OciStandInLink standIn;
    if (!PrepareOracleStandIn(
            standIn,
            {"DELETE FROM sys.all_users", "DELETE FROM sys.all_objects",
             "INSERT INTO sys.all_users(username) VALUES ('APP'), ('HR'), ('SCOTT')",
             "INSERT INTO sys.all_tables(owner, table_name) VALUES ('APP', 'CUSTOMERS'), ('APP', "
             "'INVOICES'), ('APP', 'INVOICE_LINES'), ('APP', 'PRODUCTS'), ('HR', 'EMPLOYEES')",
             "INSERT INTO sys.all_objects(owner, object_name, object_type) SELECT owner, table_name, "
             "'TABLE' FROM sys.all_tables"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectOracle(run);
    if (!run.OpenTreePath({"", "Schemas", "APP", "Tables", "INVOICES"}, false))
        return 1;
    AfxPumpTestEvents(100);
    return run.SaveMainWindow(folder + "/oracle-tree.png") ? 0 : 1;
}

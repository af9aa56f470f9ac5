// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and
// the setting OracleLibraryPath naming the stand-in OCI, whose dictionary holds a table with its
// columns (one of them unused), constraints, a trigger and indexes; sends Connect to Oracle and
// answers the login, opens Schemas, APP, Tables and INVOICES with its Columns and Constraints from
// the work tree and renders the main window with the work bar into
// docs/screenshots/oracle-table.png. Run from the source root:
// build/bin/oracle_table_screenshot [folder].
#include "OracleScreenshotSupport.h"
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
    if (!standIn.IsLoaded())
        return 1;
    // Columns in reverse: the stand-in hands out the rows of a query without ORDER BY last first.
    if (!PrepareOracleStandIn(
            standIn,
            {
                "DELETE FROM sys.all_users",
                "DELETE FROM sys.all_objects",
                "INSERT INTO sys.all_users(username) VALUES ('APP'), ('HR'), ('SCOTT')",
                "INSERT INTO sys.all_tables(owner, table_name) VALUES ('APP', 'CUSTOMERS'), ('APP', "
                "'INVOICES'), "
                "('APP', 'INVOICE_LINES'), ('APP', 'PRODUCTS')",
                "INSERT INTO sys.all_objects(owner, object_name, object_type, status) SELECT owner, "
                "table_name, "
                "'TABLE', "
                "'VALID' FROM sys.all_tables",
                "INSERT INTO sys.all_tab_columns(owner, table_name, column_name, data_type, data_length, "
                "data_precision,"
                " data_scale, nullable, data_type_owner) VALUES"
                " ('APP', 'INVOICES', 'ADDRESS', 'ADDR_T', 1, NULL, NULL, 'Y', 'APP'),"
                " ('APP', 'INVOICES', 'NOTES', 'CLOB', 4000, NULL, NULL, 'Y', NULL),"
                " ('APP', 'INVOICES', 'ISSUED', 'DATE', 7, NULL, NULL, 'N', NULL),"
                " ('APP', 'INVOICES', 'TOTAL', 'NUMBER', 22, 12, 2, 'N', NULL),"
                " ('APP', 'INVOICES', 'CURRENCY', 'CHAR', 3, NULL, NULL, 'N', NULL),"
                " ('APP', 'INVOICES', 'CUSTOMER', 'NUMBER', 22, 10, 0, 'N', NULL),"
                " ('APP', 'INVOICES', 'ID', 'NUMBER', 22, 10, 0, 'N', NULL)",
                "INSERT INTO sys.all_unused_col_tabs(owner, table_name, count) VALUES ('APP', 'INVOICES', 1)",
                "INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name, "
                "status, "
                "delete_rule)"
                " VALUES ('APP', 'PK_INVOICES', 'P', 'INVOICES', 'ENABLED', NULL),"
                " ('APP', 'FK_CUSTOMER', 'R', 'INVOICES', 'ENABLED', 'CASCADE'),"
                " ('APP', 'CK_TOTAL', 'C', 'INVOICES', 'ENABLED', NULL),"
                " ('APP', 'UK_NUMBER', 'U', 'INVOICES', 'ENABLED', NULL)",
                "INSERT INTO sys.all_triggers(owner, trigger_name, trigger_type, triggering_event, "
                "table_owner, "
                "table_name,"
                " status) VALUES ('APP', 'INVOICES_BIU', 'BEFORE EACH ROW', 'INSERT OR UPDATE', 'APP', "
                "'INVOICES', "
                "'ENABLED')",
                "INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', "
                "'INVOICES_BIU', "
                "'TRIGGER', 'VALID')",
                "INSERT INTO sys.all_indexes(owner, index_name, index_type, uniqueness, table_owner, "
                "table_name) "
                "VALUES"
                " ('APP', 'PK_INVOICES', 'NORMAL', 'UNIQUE', 'APP', 'INVOICES'),"
                " ('APP', 'INVOICES_CUSTOMER', 'NORMAL', 'NONUNIQUE', 'APP', 'INVOICES')",
            }))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectOracle(run);
    if (!run.OpenTreePath({"", "Schemas", "APP", "Tables", "INVOICES", "Columns"}) ||
        !run.OpenTreePath({"", "Schemas", "APP", "Tables", "INVOICES", "Constraints"}))
        return 1;
    AfxPumpTestEvents(100);
    return run.SaveMainWindow(folder + "/oracle-table.png") ? 0 : 1;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in OCI, whose
// dictionary holds the table APP.INVOICES with its comment, options, columns, comments and
// constraints; connects, opens Schemas, APP, Tables and INVOICES in the work tree, alters the table
// from its node and renders the main window with the table window's "Tabledata" and
// "Columndefinition" pages into docs/screenshots/oracle-table-window-tabledata.png and
// oracle-table-window-columns.png. Run from the source root:
// build/bin/oracle_table_window_screenshot [folder].
#include "AOracle/OracleScreenshotSupport.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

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
    if (!PrepareOracleStandIn(
            standIn,
            {"DELETE FROM sys.all_users", "DELETE FROM sys.all_objects",
             "INSERT INTO sys.all_users(username) VALUES ('APP'), ('HR'), ('SCOTT')",
             "INSERT INTO sys.user_tablespaces(tablespace_name) VALUES ('USERS'), ('DATA')",
             "INSERT INTO sys.all_tables(owner, table_name, tablespace_name, logging, monitoring, cache,"
             " pct_free, pct_used, ini_trans, max_trans, initial_extent, next_extent, pct_increase, "
             "min_extents,"
             " max_extents, freelists, freelist_groups, buffer_pool) VALUES ('APP', 'CUSTOMERS', 'USERS', "
             "'YES',"
             " 'NO', 'N', 10, 40, 1, 255, 65536, 1048576, 0, 1, 2147483645, 1, 1, 'DEFAULT'), ('APP', "
             "'INVOICES',"
             " 'USERS', 'YES', 'YES', 'N', 10, 40, 2, 255, 65536, 1048576, 0, 1, 2147483645, 1, 1, "
             "'DEFAULT')",
             "INSERT INTO sys.all_objects(owner, object_name, object_type, status) SELECT owner, table_name,"
             " 'TABLE', 'VALID' FROM sys.all_tables",
             "INSERT INTO sys.all_tab_comments(owner, table_name, table_type, comments) VALUES"
             " ('APP', 'INVOICES', 'TABLE', 'Invoices of the shop'), ('APP', 'CUSTOMERS', 'TABLE', NULL)",
             "INSERT INTO sys.all_tab_columns(owner, table_name, column_name, data_type, data_length,"
             " data_precision, data_scale, nullable, column_id, data_default) VALUES"
             " ('APP', 'INVOICES', 'ID', 'NUMBER', 22, 10, 0, 'N', 1, NULL),"
             " ('APP', 'INVOICES', 'CUSTOMER', 'NUMBER', 22, 10, 0, 'N', 2, NULL),"
             " ('APP', 'INVOICES', 'INVOICE_NO', 'VARCHAR2', 20, NULL, NULL, 'N', 3, NULL),"
             " ('APP', 'INVOICES', 'ISSUED', 'DATE', 7, NULL, NULL, 'N', 4, 'SYSDATE'),"
             " ('APP', 'INVOICES', 'TOTAL', 'NUMBER', 22, 12, 2, 'N', 5, '0'),"
             " ('APP', 'INVOICES', 'CURRENCY', 'CHAR', 3, NULL, NULL, 'Y', 6, '''EUR'''),"
             " ('APP', 'INVOICES', 'NOTES', 'VARCHAR2', 400, NULL, NULL, 'Y', 7, NULL)",
             "INSERT INTO sys.all_col_comments(owner, table_name, column_name, comments) VALUES"
             " ('APP', 'INVOICES', 'ID', 'Number of the invoice'), ('APP', 'INVOICES', 'TOTAL', 'Gross "
             "amount'),"
             " ('APP', 'INVOICES', 'CURRENCY', 'ISO 4217 code')",
             "INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name, status,"
             " search_condition) VALUES ('APP', 'PK_INVOICES', 'P', 'INVOICES', 'ENABLED', NULL),"
             " ('APP', 'UK_INVOICE_NO', 'U', 'INVOICES', 'ENABLED', NULL),"
             " ('APP', 'CK_TOTAL', 'C', 'INVOICES', 'ENABLED', 'TOTAL >= 0'),"
             " ('APP', 'CK_CURRENCY', 'C', 'INVOICES', 'ENABLED', 'LENGTH(CURRENCY) = 3')",
             "INSERT INTO sys.all_cons_columns(owner, constraint_name, table_name, column_name, position) "
             "VALUES"
             " ('APP', 'PK_INVOICES', 'INVOICES', 'ID', 1), ('APP', 'UK_INVOICE_NO', 'INVOICES', "
             "'INVOICE_NO', 1),"
             " ('APP', 'CK_TOTAL', 'INVOICES', 'TOTAL', 1), ('APP', 'CK_CURRENCY', 'INVOICES', 'CURRENCY', "
             "1)"}))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectOracle(run);
    return SaveAlteredWindowPages(run, {"", "Schemas", "APP", "Tables", "INVOICES"}, folder,
                                  {"oracle-table-window-tabledata.png", "oracle-table-window-columns.png"})
               ? 0
               : 1;
}

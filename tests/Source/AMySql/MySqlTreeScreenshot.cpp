// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): makes a small shop database on the kit's MariaDB, starts the
// program offscreen with the shipped preferences and a saved profile of it, sends Connect to MySQL
// and answers the login, expands the root, the database, Tables, the table invoices and its
// Columns from the work tree and renders the main window with the work bar into
// docs/screenshots/mysql-tree.png. Run from the source root:
// testing/servers/with-test-servers mariadb build/bin/mysql_tree_screenshot [folder].
#include "AMySql/AMySqlLoginDlg.h"
#include "CTarvikApp.h"
#include "ProgramScreenshotRun.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include "MariaDBTestDatabase.h"
#include "MySqlScreenshotConnect.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    tarvik::test::MariaDBTestDatabase server;
    if (!server.IsValid())
    {
        std::fprintf(stderr, "%s\n", server.Error().c_str());
        return 1;
    }
    for (const char* pszSql :
         {"CREATE TABLE customers (id INT NOT NULL PRIMARY KEY, name VARCHAR(60) NOT NULL, city VARCHAR(40))",
          "CREATE TABLE invoices (id INT NOT NULL PRIMARY KEY, customer_id INT NOT NULL, issued DATE NOT "
          "NULL, "
          "total DECIMAL(12,2), note TEXT, KEY idx_customer (customer_id, issued))",
          "CREATE TABLE invoice_lines (invoice_id INT NOT NULL, line INT NOT NULL, product VARCHAR(40), "
          "PRIMARY KEY (invoice_id, line))",
          "CREATE TABLE products (id INT NOT NULL PRIMARY KEY, title VARCHAR(80), UNIQUE KEY idx_title "
          "(title))"})
        if (!server.Exec(pszSql))
        {
            std::fprintf(stderr, "%s\n", server.Error().c_str());
            return 1;
        }
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    ConnectToMariaDB(run, server);
    if (!run.OpenTreePath({"", server.Name().c_str(), "Tables", "invoices", "Columns", "customer_id"}, false))
        return 1;
    AfxPumpTestEvents(100);
    return run.SaveMainWindow(folder + "/mysql-tree.png") ? 0 : 1;
}

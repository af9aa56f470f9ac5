// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): makes a small shop database on the kit's MariaDB, starts the
// program offscreen with a saved profile of it, connects, opens the table invoices in the MySQL
// table form from its tree node and renders the main window with the form's "Tabledata" and
// "Columndefinition" tabs into docs/screenshots/mysql-table-form-tabledata.png and
// mysql-table-form-columns.png. Run from the source root:
// testing/servers/with-test-servers mariadb build/bin/mysql_table_form_screenshot [folder].
#include "AMySql/AMySqlLoginDlg.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/MySqlDialogs/AMySqlTableChildFrame.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ProgramScreenshotRun.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include "MariaDBTestDatabase.h"
#include "../../AMySql/MySqlScreenshotConnect.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    tarvik::test::MariaDBTestDatabase server;
    if (!server.IsValid() ||
        !server.Exec(
            "CREATE TABLE invoices (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, customer_id INT NOT "
            "NULL, issued DATE NOT NULL, total DECIMAL(12,2) UNSIGNED DEFAULT 0.00, state "
            "ENUM('open','paid','void') NOT NULL DEFAULT 'open', note VARCHAR(200), changed TIMESTAMP "
            "NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP) ENGINE=InnoDB "
            "COMMENT='Invoices of the shop'"))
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
    if (!run.OpenTreePath({"", server.Name().c_str(), "Tables", "invoices"}, false))
        return 1;
    ATreeElement* pTable = run.App().GetWorkBarDlg()->GetActiveElement();
    if (!pTable)
        return 1;
    pTable->OnAlterObject();
    auto* pFrame = dynamic_cast<AMySqlTableChildFrame*>(run.Frame()->MDIGetActive());
    if (!pFrame)
        return 1;
    pFrame->MDIMaximize();
    AfxPumpTestEvents(100);
    if (!run.SaveMainWindow(folder + "/mysql-table-form-tabledata.png"))
        return 1;
    if (!pFrame->SelectTab(1))
        return 1;
    AfxPumpTestEvents(100);
    return run.SaveMainWindow(folder + "/mysql-table-form-columns.png") ? 0 : 1;
}

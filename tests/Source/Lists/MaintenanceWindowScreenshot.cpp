// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): makes a table of orders on the kit's MariaDB, starts the program
// offscreen with a saved profile of it, connects, runs Check table > Extended on the table from
// the main frame and renders the main window with the check's list window into
// docs/screenshots/mysql-check-table.png. Run from the source root:
// testing/servers/with-test-servers mariadb build/bin/mysql_maintenance_screenshot [folder].
#include "AMySql/AMySqlLoginDlg.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Lists/AListGridView.h"
#include "ProgramScreenshotRun.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"

#include "ResultView/CUIThreadBrowse.h"

#include "core/KernelObjects.h"
#include "ui/CMDIChildWnd.h"
#include "ui/UiTestHooks.h"

#include "MariaDBTestDatabase.h"
#include "../AMySql/MySqlScreenshotConnect.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    tarvik::test::MariaDBTestDatabase server;
    if (!server.IsValid() ||
        !server.Exec(
            "CREATE TABLE orders (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, customer_id INT NOT NULL, "
            "placed DATE NOT NULL, total DECIMAL(10,2), KEY by_customer (customer_id)) ENGINE=MyISAM") ||
        !server.Exec("INSERT INTO orders (customer_id, placed, total) VALUES (1, '2026-01-05', 19.90), "
                     "(2, '2026-01-06', 250.00), (1, '2026-01-09', 7.50)"))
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
    run.App().GetPreferenceStore()->GetSettings().m_sExpandOnDoubleClick = "0";
    ConnectToMariaDB(run, server);
    if (!run.OpenTreePath({"", server.Name().c_str(), "Tables", "orders"}, false))
        return 1;
    run.Frame()->SendMessage(WM_COMMAND, 32873); // Check table > Extended
    CMDIChildWnd* pFrame = run.Frame()->MDIGetActive();
    auto* pView = pFrame ? dynamic_cast<AListGridView*>(pFrame->GetActiveView()) : nullptr;
    if (!pView)
        return 1;
    // The check runs in the list's browse worker.
    if (CUIThreadBrowse* pThread = pView->GetBrowseThread())
        ::WaitForSingleObject(pThread->m_hThread, INFINITE);
    pFrame->MDIMaximize();
    AfxPumpTestEvents(100);
    return run.SaveMainWindow(folder + "/mysql-check-table.png") ? 0 : 1;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): makes a small shop database and an account on the kit's MariaDB,
// starts the program offscreen with a saved profile of it, connects and renders the main window
// with the index form on an index of the table invoices, the user form on the account and the user
// manager into docs/screenshots/mysql-index-form.png, mysql-user-form.png and
// mysql-user-manager.png. Run from the source root:
// testing/servers/with-test-servers mariadb build/bin/mysql_forms_screenshot [folder].
#include "AMySql/AMySqlLoginDlg.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/MySqlDialogs/AMySqlIndexChildFrame.h"
#include "Dialogs/MySqlDialogs/AMySqlUserChildFrame.h"
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerChildFrm.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ProgramScreenshotRun.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"

#include "ui/UiTestHooks.h"

#include "MariaDBTestDatabase.h"
#include "../../AMySql/MySqlScreenshotConnect.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace
{
bool save(ProgramScreenshotRun& run, const std::string& path)
{
    CMDIChildWnd* pFrame = run.Frame()->MDIGetActive();
    if (!pFrame)
        return false;
    pFrame->MDIMaximize();
    AfxPumpTestEvents(100);
    const bool bSaved = run.SaveMainWindow(path);
    pFrame->DestroyWindow();
    return bSaved;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    tarvik::test::MariaDBTestDatabase server;
    const std::string account = "clerk" + std::to_string(getpid());
    if (!server.IsValid() ||
        !server.Exec(
            "CREATE TABLE invoices (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, customer_id INT NOT NULL, "
            "issued DATE NOT NULL, note VARCHAR(200), KEY by_customer (customer_id, issued))") ||
        !server.CreateAccount(account, "%") ||
        !server.Exec("GRANT SELECT, INSERT, UPDATE ON *.* TO '" + account + "'@'%'"))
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
    if (!run.OpenTreePath({"", server.Name().c_str(), "Tables", "invoices", "Indexes", "by_customer"}, false))
        return 1;
    ATreeElement* pIndex = run.App().GetWorkBarDlg()->GetActiveElement();
    if (!pIndex)
        return 1;
    pIndex->OnAlterObject();
    if (!save(run, folder + "/mysql-index-form.png"))
        return 1;
    if (!run.OpenTreePath({"", "Users", account.c_str()}, false))
        return 1;
    ATreeElement* pUser = run.App().GetWorkBarDlg()->GetActiveElement();
    if (!pUser)
        return 1;
    pUser->OnAlterObject();
    if (!save(run, folder + "/mysql-user-form.png"))
        return 1;
    run.Frame()->SendMessage(WM_COMMAND, 32953);
    return save(run, folder + "/mysql-user-manager.png") ? 0 : 1;
}

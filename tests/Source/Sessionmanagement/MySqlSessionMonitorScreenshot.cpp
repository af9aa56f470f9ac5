// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): opens three further sessions on the kit's MariaDB (two idle, one
// in a long SELECT SLEEP), starts the program offscreen with a saved profile of the server,
// connects and renders the MySQL process monitor that the root's Processmanagement command opens
// into docs/screenshots/mysql-session-monitor.png. Run from the source root:
// testing/servers/with-test-servers mariadb build/bin/mysql_session_monitor_screenshot [folder].
#include "AMySql/AMySqlLoginDlg.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AMySqlConnection.h"
#include "ProgramScreenshotRun.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"

#include "ui/CMDIChildWnd.h"
#include "ui/UiTestHooks.h"

#include "MariaDBTestDatabase.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    tarvik::test::MariaDBTestDatabase server;
    if (!server.IsValid())
    {
        std::fprintf(stderr, "%s\n", server.Error().c_str());
        return 1;
    }
    CString host = server.Host().c_str(), port = server.Port().c_str(), user = server.User().c_str(),
            password = server.Password().c_str();
    std::vector<std::unique_ptr<AMySqlConnection>> others;
    for (int i = 0; i < 2; ++i)
    {
        others.push_back(std::make_unique<AMySqlConnection>(nullptr));
        if (others.back()->connect(&host, &user, &password, &port) != 0)
            return 1;
    }
    // A session at work: the client runs a SELECT that sleeps while the picture is taken.
    setenv("MYSQL_PWD", server.Password().c_str(), 1);
    const std::string sleeper = "(mysql -h " + server.Host() + " -P " + server.Port() + " -u " +
                                server.User() + " -e 'SELECT SLEEP(20)' > /dev/null 2>&1 &)";
    std::system(sleeper.c_str());
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.App().GetPreferenceStore()->AddMySqlConnection(server.Host().c_str(), server.Port().c_str(),
                                                       server.User().c_str(), "", server.Name().c_str(), "");
    run.Connect(32826,
                [&](CWnd* pWnd)
                {
                    if (auto* pLogin = dynamic_cast<AMySqlLoginDlg*>(pWnd))
                    {
                        pLogin->SetDlgItemText(AMySqlLoginDlg::kIdPassword, server.Password().c_str());
                        pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                    }
                });
    if (!run.OpenTreePath({""}, false))
        return 1;
    AfxPumpTestEvents(500);
    run.Frame()->SendMessage(WM_COMMAND, 32934);
    CMDIChildWnd* pFrame = run.Frame()->MDIGetActive();
    if (!pFrame)
        return 1;
    pFrame->MDIMaximize();
    AfxPumpTestEvents(100);
    const bool bSaved = run.SaveMainWindow(folder + "/mysql-session-monitor.png");
    for (auto& pConnection : others)
        pConnection->disconnect();
    return bSaved ? 0 : 1;
}

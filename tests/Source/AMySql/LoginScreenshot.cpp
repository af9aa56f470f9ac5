// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and a
// saved profile of each kind, sends Connect to PostgreSQL and Connect to MySQL, renders each login
// into docs/screenshots/postgresql-login.png and mysql-login.png and cancels it. No server is
// needed. Run from the source root: build/bin/login_screenshot [folder].
#include "AMySql/AMySqlLoginDlg.h"
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "CTarvikApp.h"
#include "ProgramScreenshotRun.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"

#include "ui/CDialog.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    APreferenceStore* pStore = run.App().GetPreferenceStore();
    pStore->AddPostgreSQLConnection("tarvik", "", "localhost", "5432", "sales");
    pStore->AddPostgreSQLConnection("postgres", "", "", "5432", "postgres");
    pStore->AddMySqlConnection("localhost", "3306", "tarvik", "", "Sales", "");
    pStore->AddMySqlConnection("", "3306", "", "", "", "");
    int failures = 0;
    for (UINT nCommand : {32983u, 32826u})
        run.Connect(nCommand,
                    [&](CWnd* pWnd)
                    {
                        std::string name;
                        if (dynamic_cast<APostgreSQLLoginDlg*>(pWnd))
                            name = "postgresql-login.png";
                        else if (dynamic_cast<AMySqlLoginDlg*>(pWnd))
                            name = "mysql-login.png";
                        if (!name.empty() && !ProgramScreenshotRun::SaveDialog(pWnd, folder + "/" + name))
                            ++failures;
                        if (auto* pDialog = dynamic_cast<CDialog*>(pWnd))
                            pDialog->EndDialog(IDCANCEL);
                    });
    return failures == 0 ? 0 : 1;
}

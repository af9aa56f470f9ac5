// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences, a
// database of the kit's PostgreSQL holding a small NORQ data dictionary (schema datadictionary)
// and the ODBC source "dsn://<host>:<port>" to it, sends Connect to NORQ, fills the login and
// presses OK, opens the root and its Synonyms and renders the main window into
// docs/screenshots/norq-tree.png; then Add object on Synonyms opens the synonym form, rendered
// into docs/screenshots/norq-synonym-form.png. Run from the source root:
//   testing/servers/with-test-servers postgresql build/bin/norq_tree_screenshot [folder]
#include "ANORQ/ANORQLoginDlg.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "OdbcTestSources.h"
#include "PostgreSQLTestDatabase.h"
#include "TestServerEnv.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    const tarvik::test::TestServerEnv env("postgresql");
    if (!env.IsValid())
    {
        std::fprintf(stderr,
                     "norq_tree_screenshot: run it as testing/servers/with-test-servers postgresql %s\n",
                     argv[0]);
        return 2;
    }
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    tarvik::test::PostgreSQLTestDatabase db;
    if (!db.IsValid() ||
        !db.Exec("CREATE SCHEMA datadictionary;"
                 "CREATE TABLE datadictionary.norq_foundation_object (object_name varchar(64));"
                 "CREATE TABLE datadictionary.norq_view (view_name varchar(64));"
                 "CREATE TABLE datadictionary.norq_synonym (synonymname varchar(64));"
                 "INSERT INTO datadictionary.norq_foundation_object VALUES ('CUSTOMERS'), ('ORDERS'), "
                 "('ORDER_LINES'), ('PRODUCTS');"
                 "INSERT INTO datadictionary.norq_view VALUES ('OPEN_ORDERS'), ('TOP_CUSTOMERS');"
                 "INSERT INTO datadictionary.norq_synonym VALUES ('CUST'), ('ORD'), ('ORDL'), ('PROD'), "
                 "('SALES_ORDERS');"))
    {
        std::fprintf(stderr, "norq_tree_screenshot: %s\n", db.Error().c_str());
        return 1;
    }
    tarvik::test::OdbcTestSources sources(std::filesystem::temp_directory_path().string() +
                                          "/norq-shot-odbc-" + std::to_string(getpid()));
    sources.AddPostgreSQL("dsn://" + db.Host() + ":" + db.Port(), db.Host(), db.Port(), db.Name());

    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.Connect(33018,
                [&](CWnd* pWnd)
                {
                    auto* pLogin = dynamic_cast<ANORQLoginDlg*>(pWnd);
                    if (pLogin == nullptr)
                        return;
                    pLogin->GetDlgItem(ANORQLoginDlg::kIdUser)->SetWindowText(db.User().c_str());
                    pLogin->GetDlgItem(ANORQLoginDlg::kIdPassword)->SetWindowText("secret");
                    pLogin->GetDlgItem(ANORQLoginDlg::kIdServer)->SetWindowText(db.Host().c_str());
                    pLogin->GetDlgItem(ANORQLoginDlg::kIdPort)->SetWindowText(db.Port().c_str());
                    pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                });
    if (!run.OpenTreePath({"", "Synonyms"}) || !run.SaveMainWindow(folder + "/norq-tree.png"))
        return 1;
    // Add object on the selected Synonyms folder: the synonym form in create mode.
    run.Frame()->SendMessage(WM_COMMAND, 32843);
    if (run.Frame()->MDIGetActive() == nullptr || !run.SaveMainWindow(folder + "/norq-synonym-form.png"))
        return 1;
    return 0;
}

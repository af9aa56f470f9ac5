// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences, a
// database of the kit's PostgreSQL holding the catalogue of testing/db2cli/db2-catalogue.sql and an
// ODBC source to it reached through Db2Gate over the stand-in CLI library, sends Connect to DB2,
// fills the login and presses OK, opens the root, Schemas, SHOP, Tables, CUSTOMER and its Columns
// and renders the main window into docs/screenshots/db2-tree.png. Run from the source root:
//   testing/servers/with-test-servers postgresql build/bin/db2_tree_screenshot [folder]
#include "ADB2/ADB2LoginDlg.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "core/Registry.h"

#include "OdbcTestSources.h"
#include "PostgreSQLTestDatabase.h"
#include "TestServerEnv.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    const tarvik::test::TestServerEnv env("postgresql");
    if (!env.IsValid())
    {
        std::fprintf(stderr,
                     "db2_tree_screenshot: run it as testing/servers/with-test-servers postgresql %s\n",
                     argv[0]);
        return 2;
    }
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    tarvik::test::PostgreSQLTestDatabase db;
    std::ifstream file(TARVIK_SOURCE_DIR "/testing/db2cli/db2-catalogue.sql");
    std::stringstream script;
    script << file.rdbuf();
    if (!db.IsValid() || !db.Exec(script.str()))
    {
        std::fprintf(stderr, "db2_tree_screenshot: %s\n", db.Error().c_str());
        return 1;
    }
    tarvik::test::OdbcTestSources sources(std::filesystem::temp_directory_path().string() +
                                          "/db2-shot-odbc-" + std::to_string(getpid()));
    sources.AddPostgreSQL("TARVIKDB2", db.Host(), db.Port(), db.Name());
    HKEY key = nullptr;
    RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\IBM\\DB2", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                   nullptr);
    RegSetValueEx(key, "DB2 Path Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(TARVIK_DB2CLI_HOME),
                  static_cast<DWORD>(std::strlen(TARVIK_DB2CLI_HOME) + 1));
    RegCloseKey(key);

    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.Connect(33008,
                [&](CWnd* pWnd)
                {
                    auto* pLogin = dynamic_cast<ADB2LoginDlg*>(pWnd);
                    if (pLogin == nullptr)
                        return;
                    pLogin->GetDlgItem(ADB2LoginDlg::kIdServer)->SetWindowText("localhost");
                    pLogin->GetDlgItem(ADB2LoginDlg::kIdDatabase)->SetWindowText("TARVIKDB2");
                    pLogin->GetDlgItem(ADB2LoginDlg::kIdUser)->SetWindowText(db.User().c_str());
                    pLogin->GetDlgItem(ADB2LoginDlg::kIdPassword)->SetWindowText("secret");
                    pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                });
    if (!run.OpenTreePath({"", "Schemas", "SHOP", "Tables", "CUSTOMER", "Columns"}) ||
        !run.SaveMainWindow(folder + "/db2-tree.png"))
        return 1;
    return 0;
}

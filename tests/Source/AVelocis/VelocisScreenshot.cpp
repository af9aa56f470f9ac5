// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences, two
// saved Velocis profiles and the setting VelocisLibraryPath naming the stand-in client, over a
// SQLite file with the tree tests' catalogue (testing/velocis/velocis-catalogue.sql) as the data
// source VELOCISDB; sends Connect to Birdstep RDM(Velocis), fills the login and renders it into
// docs/screenshots/velocis-login.png, presses OK, opens the root, Databases, SALES, Tables,
// CUSTOMER and its Columns and renders the main window into velocis-tree.png; then Alter object on
// the user ann opens the user form, rendered into velocis-user-form.png. Run from the source root:
// build/bin/velocis_screenshot [folder].
#include "Dialogs/VelocisDialogs/AVelocisLoginDlg.h"
#include "OdbcTestSources.h"
#include "ProgramScreenshotRun.h"
#include "Registry/APreferenceStore.h"
#include "Registry/ARegistry.h"
#include "ScreenshotSupport.h"
#include "VelocisStandInLink.h"

#include "CTarvikApp.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    VelocisStandInLink standIn;
    const std::string work =
        std::filesystem::temp_directory_path().string() + "/velocis-shot-" + std::to_string(getpid());
    std::filesystem::create_directories(work);
    CString error;
    if (!standIn.IsLoaded() || !VelocisStandInLink::MakeCatalogue((work + "/catalogue.db").c_str(), &error) ||
        !standIn.LoadScript("answer EXECUTE SHOWUSERS\ncolumns USERNAME|STATUS|SINCE\n"
                            "row ann|connected|09:12\nrow guest|idle|08:00\nrow bob|idle|08:30\n"))
    {
        std::fprintf(stderr, "velocis_screenshot: the stand-in is not ready: %s\n", error.GetString());
        return 1;
    }
    tarvik::test::OdbcTestSources sources(work + "/odbc");
    sources.AddSQLite("VELOCISDB", work + "/catalogue.db");
    {
        ARegistry registry;
        registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS);
        registry.WriteString("VelocisLibraryPath", VelocisStandInLink::LibraryPath());
    }
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.App().GetPreferenceStore()->AppendVelocisConnection("ann", "saved", "VELOCISDB");
    run.App().GetPreferenceStore()->AppendVelocisConnection("", "", "");
    int failures = 0;
    run.Connect(32892,
                [&](CWnd* pWnd)
                {
                    auto* pLogin = dynamic_cast<AVelocisLoginDlg*>(pWnd);
                    if (pLogin == nullptr)
                        return;
                    pLogin->SetDlgItemText(AVelocisLoginDlg::kIdPassword, "secret");
                    if (!ProgramScreenshotRun::SaveDialog(pLogin, folder + "/velocis-login.png"))
                        ++failures;
                    pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                });
    if (!run.OpenTreePath({"", "Databases", "SALES", "Tables", "CUSTOMER", "Columns"}) ||
        !run.SaveMainWindow(folder + "/velocis-tree.png"))
        ++failures;
    // Alter object on the user ann: the user form with ann loaded.
    if (!run.OpenTreePath({"", "Users", "ann"}, false))
        ++failures;
    run.Frame()->SetAlterObjectEnabled(TRUE);
    run.Frame()->SendMessage(WM_COMMAND, 32844);
    if (run.Frame()->MDIGetActive() == nullptr || !run.SaveMainWindow(folder + "/velocis-user-form.png"))
        ++failures;
    std::filesystem::remove_all(work);
    return failures == 0 ? 0 : 1;
}

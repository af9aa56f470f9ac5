// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the stand-in DB-Library as a
// SQL Server connection (a small catalogue with the table sales.dbo.orders) and the stand-in OCI
// as an Oracle connection whose NORQ package answers, chooses "Publish object to Oracle" on the
// orders table and renders the wizard's two pages into docs/screenshots/norq-publish-step1.png and
// norq-publish-step2.png. Run from the source root: build/bin/norq_wizard_screenshot [folder].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DbLibCatalogue.h"
#include "DbLibStandInLink.h"
#include "AMSSQL/AMSSQLLoginDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "OciStandInLink.h"
#include "ProgramScreenshotRun.h"
#include "Registry/ARegistry.h"
#include "ScreenshotSupport.h"
#include "NORQ/NORQWizardDlg.h"

#include "ui/UiTestHooks.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    DbLibStandInLink standIn;
    OciStandInLink oci;
    if (!standIn.IsLoaded() || !oci.IsLoaded())
        return 1;
    {
        ARegistry registry;
        registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS);
        registry.WriteString("MSSQLLibraryPath", DbLibStandInLink::LibraryPath());
        registry.WriteString("OracleLibraryPath", OciStandInLink::LibraryPath());
    }
    oci.LoadScript("statement DECLARE*sys.norq.IsActive*\nout 1 1\n");
    oci.Sql("INSERT INTO sys.all_users(username) VALUES ('SCOTT'), ('SALES'), ('HR')");
    DbLibCatalogue::Table orders{"orders", "dbo", false, "101", {{"order_id", "int", "4", "10", "0", "0"}},
                                 {}};
    DbLibCatalogue catalogue;
    catalogue.databases = {{"master", "", {"master", "mastlog"}, {}, {}},
                           {"sales", "", {"sales_data", "sales_log"}, {orders}, {}}};
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.Connect(33007,
                [&](CWnd* pWnd)
                {
                    if (auto* pLogin = dynamic_cast<AMSSQLLoginDlg*>(pWnd))
                    {
                        pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdServer, "SALESSRV");
                        pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdUser, "sa");
                        pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdPassword, "secret");
                        pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                    }
                });
    standIn.LoadScript(catalogue.Script().c_str());
    AWorkBarDlg* pWorkBar = run.App().GetWorkBarDlg();
    const CString user = "scott", password = "tiger", server = "ORCL", mode = "Normal", library;
    if (pWorkBar->InsertNewOracleRoot(&user, &password, &server, &mode, &library) == nullptr)
        return 1;
    if (!run.OpenTreePath({"", "Databases", "sales", "Tables", "orders"}, false))
        return 1;
    int failures = 0;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pWizard = dynamic_cast<NORQWizardDlg*>(pWnd);
            if (pWizard == nullptr)
                return;
            if (!ProgramScreenshotRun::SaveDialog(pWizard, folder + "/norq-publish-step1.png"))
                ++failures;
            pWizard->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
            if (!ProgramScreenshotRun::SaveDialog(pWizard, folder + "/norq-publish-step2.png"))
                ++failures;
            pWizard->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
        });
    run.Frame()->SendMessage(WM_COMMAND, 1147);
    AfxSetModalLoopHook({});
    return failures == 0 ? 0 : 1;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and a
// simulated Nucleus server named as the connection "SIM" in a nucleus.ini of its own, sends
// Connect to Sand Analytic Server, renders the login with a saved profile into
// docs/screenshots/sand-login.png, presses OK and renders the main window with the new root into
// sand-root.png, then opens Schemas, a schema, Tables, a table and its Columns and Constraints
// over a small catalogue and renders the tree into sand-tree.png; then Add object on a schema's
// Domains opens the domain form (sand-domain-form.png) and Alter object on an authorization the
// user form (sand-user-form.png); then, in a second run, Connect to Sand Searchable Archive with
// the same server and its archive repository, and renders Schemas, a schema's Tables and an
// archived table's Columns into sand-archiver-tree.png. Run from the source root:
// build/bin/sand_screenshot [folder].
#include "AAnalytic/AAnalyticLoginDlg.h"
#include "AArchiver/AArchiverLoginDlg.h"
#include "Forms/ATabChildFrm.h"
#include "CMainFrame.h"
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainDlg.h"
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserDlg.h"
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserSql.h"
#include "CTarvikApp.h"
#include "NucleusSimCatalogue.h"
#include "NucleusSimServer.h"
#include "ProgramScreenshotRun.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"

#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    NucleusSimServer server;
    if (!server.start())
        return 1;
    std::ofstream(session.GetHome() + "/nucleus.ini")
        << "[CONNECTION SIM]\nHOST = 127.0.0.1\nPORT = " << server.port() << "\n";
    setenv("NUCLEUS", ("SUPPORT:" + session.GetHome()).c_str(), 1);
    NucleusSimCatalogue catalogue;
    for (const char* pszSchema : {"SALES", "HR"})
        catalogue.AddSchema(pszSchema);
    catalogue.AddAuthorization("DBA");
    catalogue.AddAuthorization("ANN");
    const int nMoney = catalogue.AddDomain("SALES", "MONEY");
    catalogue.AddDomain("SALES", "CODE");
    catalogue.AddTable("SALES", "ORDERS");
    catalogue.AddTable("SALES", "CUSTOMERS");
    catalogue.AddTable("SALES", "V_OPEN_ORDERS", "R");
    catalogue.AddColumn("SALES", "ORDERS", {"ORDER_NO", "INTEGER", 4, 0, 0});
    catalogue.AddColumn("SALES", "ORDERS", {"CUSTOMER", "VARCHAR", 40, 0, 0});
    catalogue.AddColumn("SALES", "ORDERS", {"AMOUNT", "DECIMAL", 12, 2, nMoney});
    catalogue.AddColumn("SALES", "ORDERS", {"ORDERED", "DATE", 4, 0, 0});
    catalogue.AddConstraint("SALES", "ORDERS", "PK_ORDERS", "PK", {"ORDER_NO"});
    catalogue.AddConstraint("SALES", "ORDERS", "UK_ORDERS", "UK", {"CUSTOMER", "ORDERED"});
    // The archive: ORDERS in two files, CUSTOMERS in none.
    catalogue.AddArchiveTable("SALES", "ORDERS");
    catalogue.AddArchiveTable("SALES", "CUSTOMERS");
    catalogue.AddArchiveFile("SALES", "ORDERS", {"ORDER_NO", "CUSTOMER", "AMOUNT"});
    catalogue.AddArchiveFile("SALES", "ORDERS", {"ORDER_NO", "ORDERED"});
    catalogue.AddGrant({"TABLE", "SALES", "ORDERS", "", "SALES", "ANN", "S", "N"});
    catalogue.Install(server);
    // What the domain and user forms read.
    server.answerStatement("SELECT name FROM   schemas ORDER BY name",
                           NucleusSimCatalogue::Table({"NAME"}, {{"HR"}, {"SALES"}}));
    server.answerStatement("SELECT name FROM schemas ORDER BY name",
                           NucleusSimCatalogue::Table({"NAME"}, {{"HR"}, {"SALES"}}));
    server.answerStatement("SELECT name FROM authorizations ORDER BY name",
                           NucleusSimCatalogue::Table({"NAME"}, {{"ANN"}, {"DBA"}}));
    server.answerStatement(
        "SELECT d.name FROM system.domains d, system.schemas s WHERE  d.schemaid = s.schemaid AND "
        "s.name = 'SALES' ORDER BY d.name",
        NucleusSimCatalogue::Table({"NAME"}, {{"CODE"}, {"MONEY"}}));
    server.answerStatement(AAnalyticUserSql::BuildSelectSQL("DBA").GetString(),
                           NucleusSimCatalogue::Table({"NAME", "CREATED", "DEFSCHEMA", "CREATOR"},
                                                      {{"DBA", "2026-01-05 10:00:00", "SALES", "SYSTEM"}}));

    int failures = 0;
    {
        ProgramScreenshotRun run;
        if (!run.IsReady())
            return 1;
        run.App().GetPreferenceStore()->AddAnalyticConnection("dba", "", "", "SIM", "");
        run.App().GetPreferenceStore()->AddAnalyticConnection("ann", "", "Sales", "SIM", "2000");
        run.Connect(33015,
                    [&](CWnd* pWnd)
                    {
                        if (auto* pLogin = dynamic_cast<AAnalyticLoginDlg*>(pWnd))
                        {
                            pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdPassword, "secret");
                            if (!ProgramScreenshotRun::SaveDialog(pLogin, folder + "/sand-login.png"))
                                ++failures;
                            pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                        }
                    });
        if (!run.SaveMainWindow(folder + "/sand-root.png"))
            ++failures;
        if (!run.OpenTreePath({"", "Schemas", "SALES", "Tables", "ORDERS", "Columns"}) ||
            !run.OpenTreePath({"", "Schemas", "SALES", "Tables", "ORDERS", "Constraints", "UK_ORDERS"}) ||
            !run.SaveMainWindow(folder + "/sand-tree.png"))
            ++failures;
        // Add object on the schema's Domains: the domain form, a DECIMAL domain typed in.
        if (!run.OpenTreePath({"", "Schemas", "SALES", "Domains"}, false))
            ++failures;
        run.Frame()->SetAddObjectEnabled(TRUE);
        run.Frame()->SendMessage(WM_COMMAND, 32843);
        if (auto* pFrame = dynamic_cast<ATabChildFrm*>(run.Frame()->MDIGetActive()))
            if (CView* pForm = pFrame->GetTabView(0))
            {
                pForm->GetDlgItem(AAnalyticDomainDlg::IDC_DOMAIN)->SetWindowText("AMOUNT");
                auto* pType = static_cast<CComboBox*>(pForm->GetDlgItem(AAnalyticDomainDlg::IDC_TYPE));
                pType->SetCurSel(pType->FindStringExact(-1, "DECIMAL"));
                pForm->SendMessage(WM_COMMAND, MAKEWPARAM(AAnalyticDomainDlg::IDC_TYPE, CBN_SELCHANGE),
                                   reinterpret_cast<LPARAM>(pType->GetSafeHwnd()));
                pForm->GetDlgItem(AAnalyticDomainDlg::IDC_LENGTH)->SetWindowText("12");
                pForm->GetDlgItem(AAnalyticDomainDlg::IDC_SCALE)->SetWindowText("2");
            }
        if (run.Frame()->MDIGetActive() == nullptr || !run.SaveMainWindow(folder + "/sand-domain-form.png"))
            ++failures;
        // Alter object on the authorization DBA: the user form with DBA loaded.
        if (!run.OpenTreePath({"", "Authorizations", "DBA"}, false))
            ++failures;
        run.Frame()->SetAlterObjectEnabled(TRUE);
        run.Frame()->SendMessage(WM_COMMAND, 32844);
        if (run.Frame()->MDIGetActive() == nullptr || !run.SaveMainWindow(folder + "/sand-user-form.png"))
            ++failures;
    }
    {
        ProgramScreenshotRun run;
        if (!run.IsReady())
            return 1;
        run.Connect(
            33016,
            [&](CWnd* pWnd)
            {
                if (auto* pLogin = dynamic_cast<AArchiverLoginDlg*>(pWnd))
                {
                    pLogin->SetDlgItemText(pLogin->GetControl(AAnalyticLoginDlg::kUserValue), "dba");
                    pLogin->SetDlgItemText(pLogin->GetControl(AAnalyticLoginDlg::kPasswordValue), "secret");
                    pLogin->SetDlgItemText(pLogin->GetControl(AAnalyticLoginDlg::kDatabaseValue), "archive");
                    pLogin->SetDlgItemText(pLogin->GetControl(AAnalyticLoginDlg::kConnectionValue), "SIM");
                    pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                }
            });
        if (!run.OpenTreePath({"", "Authorizations"}) ||
            !run.OpenTreePath({"", "Schemas", "SALES", "Tables", "ORDERS", "Columns"}) ||
            !run.SaveMainWindow(folder + "/sand-archiver-tree.png"))
            ++failures;
    }
    server.stop();
    return failures == 0 ? 0 : 1;
}

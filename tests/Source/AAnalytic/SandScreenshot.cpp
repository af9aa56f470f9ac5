// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and a
// simulated Nucleus server named as the connection "SIM" in a nucleus.ini of its own, sends
// Connect to Sand Analytic Server, renders the login with a saved profile into
// docs/screenshots/sand-login.png, presses OK and renders the main window with the new root into
// sand-root.png, then opens Schemas, a schema, Tables, a table and its Columns and Constraints
// over a small catalogue and renders the tree into sand-tree.png. Run from the source root:
// build/bin/sand_screenshot [folder].
#include "AAnalytic/AAnalyticLoginDlg.h"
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
    catalogue.Install(server);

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
    }
    server.stop();
    return failures == 0 ? 0 : 1;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and
// the setting IngresLibraryPath naming the stand-in OpenAPI library, sends Connect to Ingres,
// fills the login and renders it into docs/screenshots/ingres-login.png, presses OK and renders
// the main window with the new root into ingres-root.png; then opens the root's tree over the tree
// tests' catalogue down to a table's primary key into ingres-tree.png. Run from the source root:
// build/bin/ingres_screenshot [folder].
#include "AIngres/AIngresLoginDlg.h"
#include "IiapiStandInLink.h"
#include "IngresCatalogue.h"
#include "ProgramScreenshotRun.h"
#include "Registry/ARegistry.h"
#include "ScreenshotSupport.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    IiapiStandInLink standIn;
    if (!standIn.IsLoaded())
        return 1;
    {
        ARegistry registry;
        registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS);
        registry.WriteString("IngresLibraryPath", IiapiStandInLink::LibraryPath());
    }
    if (!FillIngresCatalogue(standIn, nullptr) || !standIn.LoadScript(kIngresCatalogueScript))
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    int failures = 0;
    run.Connect(33009,
                [&](CWnd* pWnd)
                {
                    if (auto* pLogin = dynamic_cast<AIngresLoginDlg*>(pWnd))
                    {
                        pLogin->SetDlgItemText(AIngresLoginDlg::kIdUser, "ANN");
                        pLogin->SetDlgItemText(AIngresLoginDlg::kIdPassword, "secret");
                        pLogin->SetDlgItemText(AIngresLoginDlg::kIdConnectString, "SALESNODE::DEMODB");
                        if (!ProgramScreenshotRun::SaveDialog(pLogin, folder + "/ingres-login.png"))
                            ++failures;
                        pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                    }
                });
    if (!run.SaveMainWindow(folder + "/ingres-root.png"))
        ++failures;
    if (!run.OpenTreePath({"", "Tables", "orders", "Constraints", "pk_orders"}) ||
        !run.SaveMainWindow(folder + "/ingres-tree.png"))
        ++failures;
    return failures == 0 ? 0 : 1;
}

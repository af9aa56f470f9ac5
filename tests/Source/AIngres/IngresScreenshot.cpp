// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and
// the setting IngresLibraryPath naming the stand-in OpenAPI library, sends Connect to Ingres,
// fills the login and renders it into docs/screenshots/ingres-login.png, presses OK and renders
// the main window with the new root into ingres-root.png. Run from the source root:
// build/bin/ingres_screenshot [folder].
#include "AIngres/AIngresLoginDlg.h"
#include "AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/ADockingBar.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "IiapiStandInLink.h"
#include "Kernel/AProgramConnectionServices.h"
#include "Registry/ARegistry.h"
#include "ScreenshotSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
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
    int failures = 0;
    {
        AfxSetMessageBoxHook(
            [](LPCTSTR text, LPCTSTR, UINT)
            {
                std::fprintf(stderr, "message: %s\n", text);
                return IDOK;
            });
        CTarvikApp app;
        CMainFrame* pFrame = app.InitInstance() ? app.GetMainFrame() : nullptr;
        if (pFrame == nullptr)
            return 1;
        AProgramConnectionServices::Install();
        pFrame->ShowWindow(SW_RESTORE);
        pFrame->MoveWindow(0, 0, 1000, 640);
        pFrame->RecalcLayout();
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (auto* pLogin = dynamic_cast<AIngresLoginDlg*>(pWnd))
                {
                    pLogin->SetDlgItemText(AIngresLoginDlg::kIdUser, "ANN");
                    pLogin->SetDlgItemText(AIngresLoginDlg::kIdPassword, "secret");
                    pLogin->SetDlgItemText(AIngresLoginDlg::kIdConnectString, "SALESNODE::DEMODB");
                    AfxPumpTestEvents(100);
                    if (!SaveScreenshot(pLogin, folder + "/ingres-login.png"))
                        ++failures;
                    pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                }
            });
        if (AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg())
            pWorkBar->GetWorkTree()->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
        pFrame->SendMessage(WM_COMMAND, 33009);
        AfxSetModalLoopHook({});
        pFrame->GetWorkBar()->SetVertSize(CSize(330, 560));
        pFrame->RecalcLayout();
        pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
        AfxPumpTestEvents(300);
        if (!SaveScreenshot(pFrame, folder + "/ingres-root.png"))
            ++failures;
        pFrame->DestroyWindow();
    }
    return failures == 0 ? 0 : 1;
}

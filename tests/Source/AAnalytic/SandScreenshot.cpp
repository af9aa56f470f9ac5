// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and a
// simulated Nucleus server named as the connection "SIM" in a nucleus.ini of its own, sends
// Connect to Sand Analytic Server, renders the login with a saved profile into
// docs/screenshots/sand-login.png, presses OK and renders the main window with the new root into
// sand-root.png. Run from the source root: build/bin/sand_screenshot [folder].
#include "AAnalytic/AAnalyticLoginDlg.h"
#include "AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/ADockingBar.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AProgramConnectionServices.h"
#include "NucleusSimServer.h"
#include "Registry/APreferenceStore.h"
#include "ScreenshotSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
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
        app.GetPreferenceStore()->AddAnalyticConnection("dba", "", "", "SIM", "");
        app.GetPreferenceStore()->AddAnalyticConnection("ann", "", "Sales", "SIM", "2000");
        pFrame->ShowWindow(SW_RESTORE);
        pFrame->MoveWindow(0, 0, 1000, 640);
        pFrame->RecalcLayout();
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (auto* pLogin = dynamic_cast<AAnalyticLoginDlg*>(pWnd))
                {
                    pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdPassword, "secret");
                    AfxPumpTestEvents(100);
                    if (!SaveScreenshot(pLogin, folder + "/sand-login.png"))
                        ++failures;
                    pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                }
            });
        // The project node has the focus, as after a click on it: the connect commands are enabled.
        if (AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg())
            pWorkBar->GetWorkTree()->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
        pFrame->SendMessage(WM_COMMAND, 33015);
        AfxSetModalLoopHook({});
        pFrame->GetWorkBar()->SetVertSize(CSize(330, 560));
        pFrame->RecalcLayout();
        pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
        AfxPumpTestEvents(300);
        if (!SaveScreenshot(pFrame, folder + "/sand-root.png"))
            ++failures;
        pFrame->DestroyWindow();
    }
    server.stop();
    return failures == 0 ? 0 : 1;
}

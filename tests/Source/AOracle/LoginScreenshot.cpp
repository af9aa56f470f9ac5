// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences, two
// saved Oracle profiles and a tnsnames.ora with one alias, sends Connect to Oracle, renders the
// login into docs/screenshots/oracle-login.png and cancels it. No server is needed. Run from the
// source root: build/bin/oracle_login_screenshot [folder].
#include "AOracle/CLoginDlg.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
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
    int failures = 0;
    {
        AfxSetMessageBoxHook(
            [](LPCTSTR text, LPCTSTR, UINT)
            {
                std::fprintf(stderr, "message: %s\n", text);
                return IDOK;
            });
        const std::string home = std::getenv("TARVIK_HOME");
        std::ofstream(home + "/tnsnames.ora")
            << "ORCL =\n  (DESCRIPTION =\n    (ADDRESS = (HOST = db))\n  )\n";
        setenv("TNS_ADMIN", home.c_str(), 1);
        unsetenv("ORACLE_HOME");
        CTarvikApp app;
        CMainFrame* pFrame = app.InitInstance() ? app.GetMainFrame() : nullptr;
        if (pFrame == nullptr)
            return 1;
        APreferenceStore* pStore = app.GetPreferenceStore();
        pStore->AddOracleConnection("scott", "", "Sales.World", "Normal", "");
        pStore->AddOracleConnection("sys", "", "", "SYSDBA", "");
        pFrame->ShowWindow(SW_RESTORE);
        pFrame->MoveWindow(0, 0, 1000, 640);
        pFrame->RecalcLayout();
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (dynamic_cast<CLoginDlg*>(pWnd))
                {
                    AfxPumpTestEvents(100);
                    if (!SaveScreenshot(pWnd, folder + "/oracle-login.png"))
                        ++failures;
                }
                if (auto* pDialog = dynamic_cast<CDialog*>(pWnd))
                    pDialog->EndDialog(IDCANCEL);
            });
        if (AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg())
            pWorkBar->GetWorkTree()->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
        pFrame->SendMessage(WM_COMMAND, 32787);
        AfxSetModalLoopHook({});
        pFrame->DestroyWindow();
    }
    return failures == 0 ? 0 : 1;
}

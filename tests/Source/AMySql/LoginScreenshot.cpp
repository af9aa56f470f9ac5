// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with the shipped preferences and a
// saved profile of each kind, sends Connect to PostgreSQL and Connect to MySQL, renders each login
// into docs/screenshots/postgresql-login.png and mysql-login.png and cancels it. No server is
// needed. Run from the source root: build/bin/login_screenshot [folder].
#include "AMySql/AMySqlLoginDlg.h"
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceStore.h"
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
        APreferenceStore* pStore = app.GetPreferenceStore();
        pStore->AddPostgreSQLConnection("tarvik", "", "localhost", "5432", "sales");
        pStore->AddPostgreSQLConnection("postgres", "", "", "5432", "postgres");
        pStore->AddMySqlConnection("localhost", "3306", "tarvik", "", "Sales", "");
        pStore->AddMySqlConnection("", "3306", "", "", "", "");
        pFrame->ShowWindow(SW_RESTORE);
        pFrame->MoveWindow(0, 0, 1000, 640);
        pFrame->RecalcLayout();
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                std::string name;
                if (dynamic_cast<APostgreSQLLoginDlg*>(pWnd))
                    name = "postgresql-login.png";
                else if (dynamic_cast<AMySqlLoginDlg*>(pWnd))
                    name = "mysql-login.png";
                if (!name.empty())
                {
                    AfxPumpTestEvents(100);
                    if (!SaveScreenshot(pWnd, folder + "/" + name))
                        ++failures;
                }
                if (auto* pDialog = dynamic_cast<CDialog*>(pWnd))
                    pDialog->EndDialog(IDCANCEL);
            });
        AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg();
        for (UINT nCommand : {32983u, 32826u})
        {
            // The project node has the focus, as after a click on it: the connect commands are enabled.
            if (pWorkBar)
                pWorkBar->GetWorkTree()->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
            pFrame->SendMessage(WM_COMMAND, nCommand);
        }
        AfxSetModalLoopHook({});
        pFrame->DestroyWindow();
    }
    return failures == 0 ? 0 : 1;
}

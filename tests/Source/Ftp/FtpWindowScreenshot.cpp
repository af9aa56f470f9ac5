// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen, opens the FTP window through FTP
// access, connects with the site manager to the run's loopback FTP server (a site whose folder
// holds a small web site) and renders the main window with the work bar's FTP Server tree, the
// file list and the FTP trace into docs/screenshots/ftp-window.png. Run from the source root:
//   testing/servers/with-test-servers ftp build/bin/ftp_window_screenshot [file]
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Ftp/CConnectDlg.h"
#include "Ftp/CFtpListView.h"
#include "Ftp/CFtpSettings.h"
#include "ScreenshotSupport.h"

#include "TestServerEnv.h"
#include "ui/CFrameWnd.h"
#include "ui/CListCtrl.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/ftp-window.png";
    const tarvik::test::TestServerEnv env("ftp");
    if (!env.IsValid())
    {
        std::fprintf(stderr, "no FTP test server: testing/servers/with-test-servers ftp %s\n", argv[0]);
        return 2;
    }
    const std::string folder = "/www-" + std::to_string(getpid());
    const std::string local = env.Get("TARVIK_FTP_HOME") + folder;
    for (const char* sub : {"/css", "/images/icons", "/scripts", "/downloads"})
        std::filesystem::create_directories(local + sub);
    const char* const files[][2] = {{"index.html", "<html>home</html>"},
                                    {"about.html", "<html>about</html>"},
                                    {"robots.txt", "User-agent: *"},
                                    {"sitemap.xml", "<urlset/>"},
                                    {"favicon.ico", "ICO"},
                                    {"schema.sql", "CREATE TABLE t (id int);"},
                                    {"README", "Site sources"},
                                    {"backup.tar.gz", std::string(4096, 'b').c_str()}};
    for (const auto& file : files)
        std::ofstream(local + "/" + file[0]) << file[1];
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    int nResult = 1;
    {
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        CConnectDlg sites;
        CFtpSite site;
        site.m_strName = "Company web site";
        site.m_strAddress = env.Get("TARVIK_FTP_HOST").c_str();
        site.m_strLogin = env.Get("TARVIK_FTP_USER").c_str();
        site.m_strPassword = env.Get("TARVIK_FTP_PASSWORD").c_str();
        site.m_nPort = std::stoi(env.Get("TARVIK_FTP_PORT"));
        site.m_bUsePASVMode = TRUE;
        site.m_strRemotePath = folder.c_str();
        sites.AddSite(site);
        CTarvikApp app;
        CMainFrame* pMain = sites.SerializeSites(TRUE) && app.InitInstance() ? app.GetMainFrame() : nullptr;
        if (pMain)
        {
            pMain->ShowWindow(SW_RESTORE);
            pMain->MoveWindow(0, 0, 1100, 720);
            // Tools > FTP access: the FTP page, the trace, the window and the site manager, whose
            // Connect connects to the site it shows.
            CFtpSettings::SetLastSelectedSite(0);
            AfxSetModalLoopHook(
                [](CWnd* pWnd)
                {
                    if (auto* pManager = dynamic_cast<CConnectDlg*>(pWnd))
                        pManager->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
                    if (pWnd->ContinueModal())
                        pWnd->EndModalLoop(IDCANCEL);
                });
            pMain->SendMessage(WM_COMMAND, 8823);
            AfxSetModalLoopHook(nullptr);
            if (pMain->IsFtpConnected())
            {
                if (CFtpListView* pList = pMain->GetFtpListView())
                {
                    pList->GetListCtrl().SetColumnWidth(CFtpListView::kColumnType, 150);
                    pList->GetListCtrl().SetColumnWidth(CFtpListView::kColumnCreated, 130);
                    if (CFrameWnd* pFrame = pList->GetParentFrame())
                        pFrame->MoveWindow(0, 0, 760, 430);
                }
                pMain->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
                AfxPumpTestEvents(400);
                if (SaveScreenshot(pMain, output))
                    nResult = 0;
            }
            pMain->DestroyWindow();
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(local, ignored);
    if (nResult != 0)
        std::fprintf(stderr, "the FTP window could not be rendered to %s\n", output.c_str());
    return nResult;
}

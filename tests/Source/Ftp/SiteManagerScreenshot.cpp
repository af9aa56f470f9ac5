// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders the FTP site manager with three saved sites, one of them
// shown, and the connection wizard on its host page, offscreen into
// docs/screenshots/ftp-site-manager.png and ftp-connection-wizard.png. Run from the source root:
// build/bin/ftp_site_manager_screenshot [folder].
#include "Ftp/CConnectDlg.h"
#include "Ftp/CWizardSheet.h"
#include "ScreenshotSupport.h"

#include "ui/CWinApp.h"
#include "ui/UiTestHooks.h"

#include <string>

namespace
{
// Fills the fields that all sample sites share, so that the callers pass just the four texts that
// tell one site from another.
CFtpSite Site(const char* name, const char* address, const char* login, const char* description)
{
    CFtpSite site;
    site.m_strName = name;
    site.m_strAddress = address;
    site.m_strLogin = login;
    site.m_strPassword = "example";
    site.m_strDescription = description;
    site.m_strLocalPath = "/home/ann/Downloads";
    site.m_strRemotePath = "/pub/releases";
    site.m_nRetries = 3;
    site.m_nRetryDelay = 10;
    site.m_bUsePASVMode = TRUE;
    return site;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    CWinApp app;
    app.SetRegistryKey("Tarvik");
    {
        // This dialog is never shown: it only collects the three sites and stores them, and the
        // block ends its life before the dialog to be rendered is made.
        CConnectDlg file;
        file.AddSite(
            Site("Release mirror", "ftp.mirror.example.org", "ann", "Nightly builds and release archives."));
        file.AddSite(Site("Archive", "ftp.archive.example.org", "anonymous", "Public archive, read only."));
        file.AddSite(
            Site("Warehouse scripts", "files.example.com", "deploy", "The data warehouse's load scripts."));
        if (!file.SerializeSites(TRUE))
            return 1;
    }
    app.WriteProfileInt("Settings", "LastSelectedSite", 1);
    int failures = 0;
    CConnectDlg dlg;
    // One hook serves two nested modal loops: DoModal brings the site manager here, and the wizard
    // it opens comes back through the same hook into the first branch.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            if (auto* pSheet = dynamic_cast<CWizardSheet*>(pWnd))
            {
                pSheet->GetActivePage()->SetDlgItemText(1791, "Warehouse backups");
                pSheet->PressButton(PSBTN_NEXT);
                // The active page is asked for again because PSBTN_NEXT has moved the sheet on
                // from the page that took the name.
                pSheet->GetActivePage()->SetDlgItemText(1794, "backup.example.com");
                AfxPumpTestEvents(200);
                if (!SaveScreenshot(pSheet, folder + "/ftp-connection-wizard.png"))
                    ++failures;
                // Ends the inner loop, so that the SendMessage that opened the wizard can return.
                pSheet->EndDialog(IDCANCEL);
                return;
            }
            if (pWnd != &dlg)
                return;
            AfxPumpTestEvents(200);
            if (!SaveScreenshot(pWnd, folder + "/ftp-site-manager.png"))
                ++failures;
            // SendMessage is synchronous: the wizard is filled, rendered and closed before the
            // next line ends the site manager.
            pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(CConnectDlg::kWizardId, BN_CLICKED),
                              LPARAM(pWnd->GetDlgItem(CConnectDlg::kWizardId)->GetSafeHwnd()));
            dlg.EndDialog(IDCANCEL);
        });
    dlg.DoModal();
    // The hook holds references to locals of main, so it is removed before they go out of scope.
    AfxSetModalLoopHook(nullptr);
    return failures == 0 ? 0 : 1;
}

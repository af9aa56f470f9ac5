// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's way into the FTP site manager: FTP access (8823) with FTP_ShowConnect
// "1" runs the site manager over the work bar's FTP Server page, whose Anonymous shows the
// preferences' e-mail address plainly; Cancel connects nothing.
#include "Source/MainFrameTestSupport.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "DockableWindow/AWorkBarTab.h"
#include "Ftp/CConnectDlg.h"

#include "ui/CEdit.h"
#include "ui/UiTestHooks.h"

namespace
{
using CMainFrameFtpSitesTest = StartedProgramTest;
} // namespace

TEST_F(CMainFrameFtpSitesTest, FtpAccessRunsTheSiteManagerOverTheFtpPage)
{
    WritePreferences({{"FTP_EMail", "ann@example.org"}, {"FTP_ShowConnect", "1"}});
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    {
        CConnectDlg file;
        CFtpSite site;
        site.m_strName = "Mirror";
        site.m_strAddress = "ftp.mirror.example";
        site.m_strLogin = "ann";
        site.m_strPassword = "pw";
        file.AddSite(site);
        ASSERT_TRUE(file.SerializeSites(TRUE));
    }
    int nShown = 0;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pDlg = dynamic_cast<CConnectDlg*>(pWnd);
            if (!pDlg)
                return;
            ++nShown;
            EXPECT_EQ(pFrame->GetWorkBarDlg()->GetTabCtrl()->GetCurrentPage(), 2) << "the FTP Server page";
            CString text;
            pWnd->GetDlgItemText(CConnectDlg::kNameId, text);
            EXPECT_EQ(text, "Mirror");
            pWnd->GetDlgItem(CConnectDlg::kAnonymousId)->SendMessage(BM_CLICK);
            pWnd->GetDlgItemText(CConnectDlg::kPasswordId, text);
            EXPECT_EQ(text, "ann@example.org");
            EXPECT_EQ(static_cast<CEdit*>(pWnd->GetDlgItem(CConnectDlg::kPasswordId))->GetPasswordChar(), 0);
            pWnd->GetDlgItem(CConnectDlg::kAnonymousId)->SendMessage(BM_CLICK);
            pWnd->GetDlgItemText(CConnectDlg::kPasswordId, text);
            EXPECT_EQ(text, "pw");
            pDlg->EndDialog(IDCANCEL);
        });
    pFrame->SendMessage(WM_COMMAND, 8823);
    EXPECT_EQ(nShown, 1);
    EXPECT_FALSE(pFrame->ConnectFtp(nullptr, nullptr, nullptr)) << "Cancel connects nothing";
    EXPECT_EQ(nShown, 2);
    AfxSetModalLoopHook(nullptr);
    pFrame->DestroyWindow();
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's way into the FTP site manager — ConnectFtp without a server
// shows CConnectDlg, and its Connect connects to the chosen site.
#include "CMainFrame.h"

#include "Ftp/CConnectDlg.h"
#include "Ftp/CFtpListView.h"
#include "Ftp/CFtpWandererDoc.h"
#include "Windows/ViewContainer.h"

namespace
{
// The site's connection values as Connect hands them on (the description does not connect).
bool SameConnection(const CFtpSite& a, const CFtpSite& b)
{
    return a.m_strAddress == b.m_strAddress && a.m_nRetries == b.m_nRetries &&
           a.m_strLocalPath == b.m_strLocalPath && a.m_strLogin == b.m_strLogin &&
           a.m_strPassword == b.m_strPassword && a.m_nPort == b.m_nPort &&
           a.m_strRemotePath == b.m_strRemotePath && a.m_nRetryDelay == b.m_nRetryDelay &&
           a.m_bUsePASVMode == b.m_bUsePASVMode;
}
} // namespace

BOOL CMainFrame::ConnectFtpThroughSiteManager()
{
    CConnectDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    const CFtpSite chosen = dlg.GetFieldSite();
    if (m_pFtpListView != nullptr)
    {
        // The document and the window's tab both name the chosen site and login.
        const CString title = CFtpWandererDoc::SessionTitle(chosen.m_strName, chosen.m_strLogin);
        SetActiveDocumentTitle(title);
        if (ViewContainer* pContainer = m_pFtpListView->GetViewTag().GetContainer())
            pContainer->SetTitle(title);
    }
    CFtpSite saved;
    if (!chosen.m_strName.IsEmpty() && dlg.FindSite(chosen.m_strName, saved) && SameConnection(saved, chosen))
        return ConnectFtp(chosen.m_strName, nullptr, nullptr);
    // Fields changed and not saved, or a site never added: the fields' own values, without a
    // profile name (none is put on the recent list that would not find its site again).
    m_ftpSite = chosen;
    m_ftpSite.m_strName.Empty();
    return OpenFtpSite();
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the FTP window's frame — its bars and the quick connect.
#include "Ftp/CFtpWandererChildFrame.h"

#include "Ftp/AFtpShellServices.h"
#include "Ftp/CFtpListView.h"
#include "Ftp/CFtpSettings.h"

#include "ui/WindowFunctions.h"

IMPLEMENT_DYNCREATE(CFtpWandererChildFrame, AChildFrm)

BEGIN_MESSAGE_MAP(CFtpWandererChildFrame, AChildFrm)
ON_COMMAND(CQuickConnectBar::kIdConnect, OnQuickConnect)
ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CFtpWandererChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (!m_wndQuickConnect.Create(this, CBRS_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY,
                                  kIdQuickConnectBar))
        return FALSE;
    m_wndQuickConnect.SetWindowText("Quick Connect");
    m_wndQuickConnect.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndQuickConnect);
    ShowControlBar(&m_wndQuickConnect, FALSE, FALSE);
    CreateFtpToolBar();
    return AChildFrm::OnCreateClient(lpcs, pContext);
}

void CFtpWandererChildFrame::OnQuickConnect()
{
    QuickConnect(::GetKeyState(VK_SHIFT) < 0);
}

void CFtpWandererChildFrame::QuickConnect(BOOL bShift)
{
    if (!m_wndQuickConnect.GetSafeHwnd())
        return;
    CHistoryCombo& combo = m_wndQuickConnect.GetHostCombo();
    CString host;
    combo.GetWindowText(host);
    host.Trim();
    if (host.IsEmpty())
        return;
    CString user;
    CString password;
    m_wndQuickConnect.GetDlgItemText(CQuickConnectBar::kIdUser, user);
    m_wndQuickConnect.GetDlgItemText(CQuickConnectBar::kIdPassword, password);
    if (bShift)
    {
        combo.ClearHistory();
        m_wndQuickConnect.SetDlgItemText(CQuickConnectBar::kIdUser, "");
        m_wndQuickConnect.SetDlgItemText(CQuickConnectBar::kIdPassword, "");
        return;
    }
    combo.AddToHistory(host + "|" + user + "," + password);
    if (AFtpShellServices* pShell = AFtpShellServices::Get())
        pShell->ConnectFtp(host, user, password);
}

void CFtpWandererChildFrame::OnClose()
{
    // The close box keeps the window's place when the profile asks for it.
    if (CFtpSettings::GetSavePosition() != 0)
        CFtpListView::WritePlacement(this);
    AChildFrm::OnClose();
}

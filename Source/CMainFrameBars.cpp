// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's status-bar panes, field chooser, FTP transfer manager and
// window tabs, and the application's way to the status bar.
#include "CMainFrame.h"

#include "CTarvikApp.h"
#include "Ftp/CFtpSettings.h"
#include "Ftp/CTraceView.h"
#include "Ftp/CTransferManagerDlg.h"
#include "Registry/APreferenceStore.h"

#include "core/Diagnostics.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"

#include <cstdlib>

namespace
{
const COLORREF kPaneBackground = RGB(225, 225, 225);
} // namespace

void CMainFrame::SetupStatusPanes()
{
    // Pane 0 keeps the default look; pane 1 is the record indicator, a stretched bitmap.
    m_wndStatusBar.SetMode(1, PaneModeBitmap | PaneModeStretch);
    for (int i = 1; i <= 5; ++i)
        m_wndStatusBar.SetBkColor(i, kPaneBackground, kPaneBackground);
    for (int i = 2; i <= 5; ++i)
        m_wndStatusBar.SetMode(i, PaneModeText | DT_CENTER | DT_VCENTER);
    m_wndStatusBar.SetRecordOff();
    m_pStatusBar = &m_wndStatusBar;
}

void CMainFrame::CreateTransferManager()
{
    m_nTransferType = CFtpSettings::GetTransferType();
    m_nShowTransferManager = CFtpSettings::GetShowTransferManager();
    m_pTransferManager = new CTransferManagerDlg(this);
    // A window that cannot be made leaves the object without one; the FTP commands check it.
    m_bTransferManagerWindow = m_pTransferManager->Create(m_nShowTransferManager != 0);
    if (m_pPreferenceStore)
    {
        const APreferenceSettings& settings = m_pPreferenceStore->GetSettings();
        m_pTransferManager->SetTransferMax(CFtpSettings::GetSimConnections(settings));
        // "0" or no number: the default time-out, so that no transfer waits without end.
        m_pTransferManager->SetTimeout(CFtpSettings::GetConnectionTimeout(settings));
        m_pTransferManager->SetRemoveFailed(CFtpSettings::IsOn(settings.m_sFTP_RemoveFromQueue));
    }
    TRACE("Max transfers: %d\n", m_pTransferManager->GetTransferMax());
}

LRESULT CMainFrame::OnTransferLine(WPARAM wParam, LPARAM lParam)
{
    if (const char* pszLine = reinterpret_cast<const char*>(lParam))
        CTraceView::PrintLine(int(wParam), pszLine);
    return 0;
}

void CMainFrame::OnToggleTransferManager()
{
    if (m_pTransferManager == nullptr || m_pTransferManager->GetSafeHwnd() == nullptr)
        return;
    const BOOL bShow = !m_pTransferManager->IsWindowVisible();
    m_pTransferManager->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    m_nShowTransferManager = bShow ? 1 : 0;
    CFtpSettings::SetShowTransferManager(m_nShowTransferManager);
}

void CMainFrame::OnUpdateToggleTransferManager(CCmdUI* pCmdUI)
{
    const BOOL bWindow = m_pTransferManager != nullptr && m_pTransferManager->GetSafeHwnd() != nullptr;
    pCmdUI->Enable(bWindow);
    pCmdUI->SetCheck(bWindow && m_pTransferManager->IsWindowVisible() ? 1 : 0);
}

void CMainFrame::ReleaseTransferManager()
{
    // A manager with a window lives until the end of the program and deletes itself with its
    // window; only one whose window could not be made is ours to delete.
    if (!m_bTransferManagerWindow)
        delete m_pTransferManager;
    m_pTransferManager = nullptr;
}

BOOL CMainFrame::CreateFieldChooser()
{
    if (!m_wndFieldChooser.Create(
            this, 261, CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT | CBRS_FLYBY | CBRS_TOOLTIPS | CBRS_HIDE_INPLACE,
            kIdFieldChooser))
        return FALSE;
    m_wndFieldChooser.EnableDocking(0);
    m_wndFieldChooser.SetWindowText("Field Chooser");
    m_wndFieldChooser.ShowWindow(SW_HIDE);
    FloatControlBar(&m_wndFieldChooser, CPoint(100, GetSystemMetrics(SM_CYSCREEN) / 3), CBRS_ALIGN_TOP);
    return TRUE;
}

void CMainFrame::CreateWindowTabs()
{
    const BOOL bCreated = m_windowManager.Attach(this, &m_wndViewManager, kIdWindowTabs);
    SOFT_ASSERT(bCreated, (void)0);
    SetWindowTabsOn();
    m_windowManager.ToggleTabBar();
}

CMainFrame* CMainFrame::SetWindowTabsOn()
{
    m_nWindowTabs = 1;
    return this;
}

CMainFrame* CMainFrame::SetWindowTabsOff()
{
    m_nWindowTabs = 0;
    return this;
}

void CMainFrame::RefreshWindowTabs()
{
    m_bChildWindowCreated = FALSE;
    if (m_wndViewManager.GetSafeHwnd())
        m_wndViewManager.ShowIfEnabled();
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_windowManager.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMainFrame::DockBottomBars()
{
    // The output bar opens the bottom row. A bar docked at a rectangle goes after the bars that
    // start left of it, so each debugger bar is docked just right of the one before it, in that
    // bar's row.
    DockControlBar(GetOutputBar(), AFX_IDW_DOCKBAR_BOTTOM);
    RecalcLayout();
    CControlBar* pPrevious = GetOutputBar();
    for (CControlBar* pBar :
         {static_cast<CControlBar*>(GetWatchList()), static_cast<CControlBar*>(GetBreakpointList()),
          static_cast<CControlBar*>(GetCallStack())})
    {
        CRect rect;
        pPrevious->GetWindowRect(&rect);
        rect.OffsetRect(1, 0);
        DockControlBar(pBar, AFX_IDW_DOCKBAR_BOTTOM, &rect);
        RecalcLayout();
        pPrevious = pBar;
    }
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMiniDockFrameWnd — the frame of floating control bars (see CMiniDockFrameWnd.h).
#include "ui/CMiniDockFrameWnd.h"

#include "core/AfxRes.h"
#include "core/Diagnostics.h"

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CMiniFrameWnd)
ON_WM_CLOSE()
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CMiniDockFrameWnd::CMiniDockFrameWnd() : m_wndDockBar(TRUE) {}

BOOL CMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    const DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_MOVEFRAME | MFS_4THICKFRAME |
                          MFS_SYNCACTIVE | MFS_BLOCKSYSMENU;
    if (!CMiniFrameWnd::CreateEx(0, nullptr, "", dwStyle, CRect(0, 0, 100, 40), pParent, 0))
        return FALSE;
    const DWORD dwAlign = (dwBarStyle & CBRS_ALIGN_ANY) ? (dwBarStyle & CBRS_ALIGN_ANY) : CBRS_ALIGN_TOP;
    if (!m_wndDockBar.Create(this, dwAlign, AFX_IDW_DOCKBAR_FLOAT))
    {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

void CMiniDockFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || !m_hWnd || !m_wndDockBar.m_hWnd)
        return;
    m_bInRecalcLayout = TRUE;
    const CSize size = m_wndDockBar.LayoutBars(0, TRUE);
    m_wndDockBar.MoveWindow(0, 0, size.cx, size.cy, TRUE);
    // The caption names the bar (its window text) when one bar floats here.
    for (INT_PTR i = 0; i < m_wndDockBar.m_arrBars.GetSize(); ++i)
    {
        if (auto* pBar = static_cast<CControlBar*>(m_wndDockBar.m_arrBars.GetAt(i)))
        {
            CString strTitle;
            pBar->GetWindowText(strTitle);
            CString strOld;
            GetWindowText(strOld);
            if (strOld != strTitle)
                SetWindowText(strTitle);
            break;
        }
    }
    CRect rectWindow(0, 0, size.cx, size.cy);
    CalcWindowRect(&rectWindow);
    SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bInRecalcLayout = FALSE;
}

void CMiniDockFrameWnd::OnClose()
{
    // Closing a floating bar hides it; it stays ready to be shown again.
    CFrameWnd* pDockSite = nullptr;
    for (INT_PTR i = 0; i < m_wndDockBar.m_arrBars.GetSize(); ++i)
    {
        if (auto* pBar = static_cast<CControlBar*>(m_wndDockBar.m_arrBars.GetAt(i)))
        {
            pDockSite = pBar->m_pDockSite;
            if (pDockSite)
                pDockSite->ShowControlBar(pBar, FALSE, FALSE);
            else
                pBar->ShowWindow(SW_HIDE);
        }
    }
    ShowWindow(SW_HIDE);
}

LRESULT CMiniDockFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    return 0; // the bars update for their docking frame, not for this one
}

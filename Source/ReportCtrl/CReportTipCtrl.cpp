// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportTipCtrl, the full-text tip over a cut report cell.
#include "ReportCtrl/CReportTipCtrl.h"

#include "ReportCtrl/CReportCtrl.h"

#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

namespace
{
constexpr const char* kClassName = "MFCReportTipCtrl";
}

BEGIN_MESSAGE_MAP(CReportTipCtrl, CWnd)
ON_WM_MOUSEMOVE()
ON_WM_PAINT()
END_MESSAGE_MAP()

CReportTipCtrl::CReportTipCtrl()
{
    AfxRegisterNamedWndClass(kClassName, CS_SAVEBITS,
                             reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1)));
}

CReportTipCtrl::~CReportTipCtrl() = default;

BOOL CReportTipCtrl::Create(CReportCtrl* pOwner)
{
    m_pOwner = pOwner;
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, "", WS_POPUP | WS_BORDER, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, pOwner ? pOwner->GetSafeHwnd() : nullptr,
                    nullptr);
}

BOOL CReportTipCtrl::Show(CRect rectCell, LPCTSTR lpszText, CFont* pFont)
{
    if (GetSafeHwnd() == nullptr || m_pOwner == nullptr || rectCell.IsRectEmpty() || IsWindowVisible() ||
        ::GetFocus() == nullptr)
        return FALSE;
    m_rectHover = CRect(-1, -1, rectCell.Width() + 1, rectCell.Height());
    m_pOwner->ClientToScreen(&rectCell);
    m_pFont = pFont ? pFont : m_pOwner->GetFont();
    m_strText = lpszText ? lpszText : "";
    CSize extent;
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CFont* pOld = m_pFont ? dc.SelectObject(m_pFont) : nullptr;
        extent = dc.GetTextExtent(m_strText);
        if (pOld)
            dc.SelectObject(pOld);
    }
    const int nWidth = extent.cx + 2 * m_pOwner->GetSpacing();
    if (nWidth <= rectCell.Width())
        return FALSE;
    SetWindowPos(&wndTopMost, rectCell.left, rectCell.top, nWidth, rectCell.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    SetCapture();
    return TRUE;
}

void CReportTipCtrl::OnPaint()
{
    CPaintDC dc(this);
    CFont* pOld = m_pFont ? dc.SelectObject(m_pFont) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(m_pOwner ? m_pOwner->GetSpacing() - 1 : 0, 0, m_strText);
    if (pOld)
        dc.SelectObject(pOld);
}

void CReportTipCtrl::Hide()
{
    if (GetSafeHwnd() == nullptr)
        return;
    if (CWnd::GetCapture() == this)
        ::ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void CReportTipCtrl::PassMouse(UINT nClientMessage, UINT nNonClientMessage, CPoint ptScreen, WPARAM wParam)
{
    HWND hWnd = ::WindowFromPoint(ptScreen);
    if (hWnd == nullptr || hWnd == GetSafeHwnd())
        hWnd = m_pOwner ? m_pOwner->GetSafeHwnd() : nullptr;
    if (hWnd == nullptr)
        return;
    const LRESULT nHit = ::SendMessage(hWnd, WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
    if (nHit == HTCLIENT)
    {
        CPoint pt = ptScreen;
        ::ScreenToClient(hWnd, &pt);
        ::PostMessage(hWnd, nClientMessage, wParam, MAKELPARAM(pt.x, pt.y));
    }
    else
        ::PostMessage(hWnd, nNonClientMessage, static_cast<WPARAM>(nHit), MAKELPARAM(ptScreen.x, ptScreen.y));
}

void CReportTipCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_rectHover.PtInRect(point))
        return;
    Hide();
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    PassMouse(WM_MOUSEMOVE, WM_NCMOUSEMOVE, ptScreen, nFlags);
}

BOOL CReportTipCtrl::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Hide();
        if (m_pOwner != nullptr)
            m_pOwner->PostMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    {
        Hide();
        CPoint ptScreen(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        ::ClientToScreen(pMsg->hwnd, &ptScreen);
        UINT nClient = pMsg->message;
        UINT nNonClient = pMsg->message == WM_LBUTTONDOWN   ? WM_NCLBUTTONDOWN
                          : pMsg->message == WM_RBUTTONDOWN ? WM_NCRBUTTONDOWN
                                                            : WM_NCMBUTTONDOWN;
        if (pMsg->message == WM_LBUTTONDOWN)
        {
            const DWORD dwNow = ::GetTickCount();
            if (m_dwLastClick != ~0U && dwNow - m_dwLastClick <= m_nDblClickTime)
                nClient = WM_LBUTTONDBLCLK;
            m_dwLastClick = dwNow;
        }
        PassMouse(nClient, nNonClient, ptScreen, pMsg->wParam);
        return TRUE;
    }
    default:
        if (::GetFocus() != nullptr)
            return CWnd::PreTranslateMessage(pMsg);
        Hide();
        return TRUE;
    }
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CToolTip2, the one-line tip window (see CToolTip2.h).
#include "Dialogs/Controls/CToolTip2.h"

#include "ui/CBrush.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CPaintDC.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

IMPLEMENT_DYNAMIC(CToolTip2, CWnd)

BEGIN_MESSAGE_MAP(CToolTip2, CWnd)
ON_WM_PAINT()
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CToolTip2::CToolTip2() = default;

CToolTip2::~CToolTip2()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CToolTip2::Create(CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    if (!m_font.GetSafeHandle())
        m_font.CreateFont(15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
    // A popup owned by the parent: it floats over the owner without being clipped by it.
    return CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0),
                    pParentWnd, 0);
}

void CToolTip2::SetText(LPCTSTR lpszText)
{
    m_strText = lpszText ? lpszText : "";
    m_strText.TrimRight();
}

CSize CToolTip2::measure(CDC* pDC) const
{
    return pDC->GetTextExtent(m_strText);
}

BOOL CToolTip2::Show(CPoint point)
{
    if (m_strText.IsEmpty() || m_bShowing || !m_hWnd)
        return FALSE;
    m_ptOrigin = point;
    m_bShowing = TRUE;
    CSize size;
    {
        // A memory DC: the hidden tip has no area of its own to measure on yet.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CFont* old = dc.SelectObject(m_pFont ? m_pFont : &m_font);
        size = measure(&dc);
        dc.SelectObject(old);
    }
    CRect rc(m_ptOrigin.x, m_ptOrigin.y, m_ptOrigin.x + size.cx + 7, m_ptOrigin.y + size.cy + 2);
    if (m_pParentWnd && m_pParentWnd->GetSafeHwnd())
        m_pParentWnd->ClientToScreen(&rc);
    SetWindowPos(&wndTop, rc.left + 1, rc.top + 1, rc.Width(), rc.Height(),
                 SWP_NOOWNERZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Invalidate(FALSE);
    return TRUE;
}

void CToolTip2::Hide()
{
    if (m_hWnd)
        ShowWindow(SW_HIDE);
    m_bShowing = FALSE;
}

void CToolTip2::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CWnd::OnShowWindow(bShow, nStatus);
    if (!bShow)
        m_bShowing = FALSE;
}

void CToolTip2::OnPaint()
{
    CPaintDC dc(this);
    CFont* oldFont = dc.SelectObject(m_pFont ? m_pFont : &m_font);
    CRect client;
    GetClientRect(&client);
    dc.SetBkMode(TRANSPARENT);
    // A highlighted tip (the editor's completion tip) draws white on blue.
    CBrush back(m_bHighlight ? RGB(49, 106, 197) : ::GetSysColor(COLOR_INFOBK));
    CPen frame(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&back);
    CPen* oldPen = dc.SelectObject(&frame);
    dc.Rectangle(0, 0, client.Width(), client.Height());
    dc.SetTextColor(m_bHighlight ? RGB(255, 255, 255) : ::GetSysColor(COLOR_INFOTEXT));
    dc.SetTextAlign(TA_LEFT);
    dc.TextOut(3, 1, m_strText);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldFont);
}

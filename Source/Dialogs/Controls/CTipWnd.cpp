// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CTipWnd, the font preview popup (see the header).
#include "Dialogs/Controls/CTipWnd.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CTipWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CTipWnd::Create()
{
    return CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_BORDER, 0, 0, 0, 0, nullptr, nullptr);
}

void CTipWnd::Show(int x, int y, LPCTSTR lpszName)
{
    if (m_strText == lpszName)
        return;
    m_strText = lpszName;

    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = -18;
    std::strncpy(lf.lfFaceName, lpszName ? lpszName : "", LF_FACESIZE - 1);
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&lf);

    // Measured on a screen-compatible DC: the tip may still be of zero size, with no pixels to
    // give its own DC.
    CSize extent;
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CFont* pOld = dc.SelectObject(&m_font);
        extent = dc.GetTextExtent(m_strText);
        dc.SelectObject(pOld);
    }
    SetWindowPos(nullptr, x, y, extent.cx + 8, extent.cy + 8, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CTipWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    pDC->GetClipBox(&rc);
    CBrush brush(::GetSysColor(COLOR_INFOBK));
    CBrush* pOld = pDC->SelectObject(&brush);
    pDC->PatBlt(rc.left, rc.top, rc.Width(), rc.Height(), PATCOPY);
    pDC->SelectObject(pOld);
    return TRUE;
}

void CTipWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CFont* pOld = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(m_strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(pOld);
}

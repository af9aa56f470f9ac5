// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the base of the chart control's child windows.
#include "Chart/CChartWndBase.h"

#include "Chart/CChartMemDC.h"

#include "ui/CClientDC.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"

#include <cstdio>
#include <new>

BEGIN_MESSAGE_MAP(CChartWndBase, CWnd)
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

LRESULT ChartForwardMouseToParent(CWnd* pFrom, UINT message, WPARAM wParam, CPoint point)
{
    // The handle is tested first, because a window object without a window has no parent to look
    // up.
    CWnd* pParent = pFrom->GetSafeHwnd() ? pFrom->GetParent() : nullptr;
    if (!pParent)
        return 0;
    pFrom->MapWindowPoints(pParent, &point, 1);
    // Each coordinate is cut to 16 bits before packing, since a position left of or above the
    // parent is negative. With x = -5 and y = 10 the result is 0x000AFFFB; without the WORD cast
    // the sign bits of x would overwrite y.
    const LPARAM lParam = static_cast<LPARAM>(static_cast<DWORD>(static_cast<WORD>(point.y)) << 16 |
                                              static_cast<WORD>(point.x));
    return pParent->SendMessage(message, wParam, lParam);
}

void ChartPlaceChild(CWnd& child, const RECT& rect, BOOL bShow)
{
    if (!child.GetSafeHwnd())
        return;
    // GetWindowRect answers in screen coordinates, so the rectangle is converted to the parent's
    // before it can be compared with rect.
    CRect rcNow;
    child.GetWindowRect(&rcNow);
    if (CWnd* pParent = child.GetParent())
        pParent->ScreenToClient(&rcNow);
    const bool bVisible = child.IsWindowVisible() != FALSE;
    // A child already in place is still moved on when it has to be shown and is hidden. bShow
    // FALSE never hides a visible child, it only leaves the visibility alone.
    if (rcNow == CRect(rect) && (!bShow || bVisible))
        return;
    child.SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                       SWP_NOZORDER | SWP_NOACTIVATE | (bShow ? SWP_SHOWWINDOW : 0));
}

CChartWndBase::CChartWndBase() = default;

CChartWndBase::~CChartWndBase() = default;

int CChartWndBase::CreateChartFont(std::unique_ptr<CFont>& pFont, BYTE nSize, LPCTSTR lpszFace, BYTE nFlags,
                                   int nEscapement)
{
    if (!pFont)
    {
        pFont.reset(new (std::nothrow) CFont);
        if (!pFont)
            return 1;
    }
    // Frees the GDI font of the previous call so that the same object can take a new one; pointers
    // to the object from GetChartFont stay valid.
    pFont->DeleteObject();
    LOGFONT lf{};
    // CreatePointFontIndirect expects the height in tenths of a point: size 9 gives 90.
    lf.lfHeight = nSize * 10;
    lf.lfWeight = (nFlags & CHART_FONT_BOLD) ? 700 : 400;
    lf.lfItalic = (nFlags & CHART_FONT_ITALIC) ? 1 : 0;
    lf.lfUnderline = (nFlags & CHART_FONT_UNDERLINE) ? 1 : 0;
    lf.lfEscapement = lf.lfOrientation = nEscapement;
    // Cuts a face name that is too long for the LOGFONT field and always ends it with a zero.
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", lpszFace ? lpszFace : "");
    CClientDC dc(GetSafeHwnd() ? this : nullptr);
    pFont->CreatePointFontIndirect(&lf, &dc);
    return 0;
}

int CChartWndBase::SetFont(BYTE nSize, LPCTSTR lpszFace, BYTE nFlags)
{
    // Size, face and flags are recorded only after success, so a failed call leaves the old
    // values.
    if (CreateChartFont(m_pFont, nSize, lpszFace, nFlags, 0))
        return 1;
    m_nFontSize = nSize;
    m_strFontFace = lpszFace ? lpszFace : "";
    m_nFontFlags = nFlags;
    return 0;
}

void CChartWndBase::PaintThroughMemoryDC()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    // Declared before memDC and therefore destroyed after it: the bitmap must outlive the DC that
    // draws into it.
    CBitmap bitmap;
    CChartMemDC memDC(&dc, &rc, &bitmap);
    Draw(&memDC);
    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &memDC, 0, 0, SRCCOPY);
}

COLORREF CChartWndBase::SetTextColor(COLORREF color)
{
    const COLORREF old = m_crText;
    m_crText = color;
    return old;
}

COLORREF CChartWndBase::SetBkColor(COLORREF color)
{
    const COLORREF old = m_crBk;
    m_crBk = color;
    return old;
}

void CChartWndBase::Draw(CDC*) {}

BOOL CChartWndBase::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows that the background is done, which avoids flicker; the painting must then
    // cover the whole client area itself.
    return TRUE;
}

void CChartWndBase::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    // The parent gets the message synchronously and its answer is dropped. A parent with this same
    // handler passes it on again, so a click climbs one level at a time.
    ChartForwardMouseToParent(this, WM_LBUTTONDOWN, nFlags, point);
}

void CChartWndBase::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDblClk(nFlags, point);
    ChartForwardMouseToParent(this, WM_LBUTTONDBLCLK, nFlags, point);
}

void CChartWndBase::OnRButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonDown(nFlags, point);
    ChartForwardMouseToParent(this, WM_RBUTTONDOWN, nFlags, point);
}

void CChartWndBase::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    ChartForwardMouseToParent(this, WM_MOUSEMOVE, nFlags, point);
}

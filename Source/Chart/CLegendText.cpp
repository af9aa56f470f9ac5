// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: one entry of the chart's legend.
#include "Chart/CLegendText.h"

#include "Chart/CChartMemDC.h"

#include "ui/CClientDC.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"

#include <algorithm>

// Shows one legend entry, a coloured marker followed by its text, by painting a static window
// itself. Measure finds the size from the text and its font; Draw measures again on its target DC,
// fits the window and the marker to the result and paints both. OnPaint runs Measure and then Draw
// through a memory bitmap. All of them share m_rcText, which spans the marker, gap and text
// between calls.
BEGIN_MESSAGE_MAP(CLegendText, CChartWndBase)
ON_WM_PAINT()
END_MESSAGE_MAP()

CLegendText::CLegendText()
{
    m_crBk = ::GetSysColor(COLOR_BTNFACE);
}

BOOL CLegendText::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_bCreated = TRUE;
    const BOOL bCreated = CWnd::Create("STATIC", "", dwStyle, rect, pParentWnd, nID);
    // The marker starts with no size; Draw gives it its place once the text height is known.
    if (bCreated)
        m_shape.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 1010);
    m_strText = "Afghjpqy";
    Measure();
    m_strText = lpszText ? lpszText : "";
    Measure();
    return bCreated;
}

int CLegendText::SetFont(BYTE nSize, LPCTSTR lpszFace, BYTE nFlags)
{
    return CChartWndBase::SetFont(std::max<BYTE>(nSize, 10), lpszFace, nFlags);
}

COLORREF CLegendText::SetTextColor(COLORREF color)
{
    // The outline follows the text colour, so a separate outline colour has to be set after this
    // call to last.
    m_shape.SetOutlineColor(color);
    return CChartWndBase::SetTextColor(color);
}

COLORREF CLegendText::SetBkColor(COLORREF color)
{
    m_shape.SetBkColor(color);
    return CChartWndBase::SetBkColor(color);
}

void CLegendText::SetMarkerColor(COLORREF color)
{
    m_shape.SetFillColor(color);
}

void CLegendText::Measure()
{
    // Without a window the text is measured on the screen DC.
    CClientDC dc(GetSafeHwnd() ? this : nullptr);
    CFont* pOldFont = m_pFont ? dc.SelectObject(m_pFont.get()) : nullptr;
    m_rcText.SetRect(0, 0, 0, 0);
    dc.DrawText(m_strText, &m_rcText, DT_CALCRECT | DT_SINGLELINE);
    // A text of 60 by 16 pixels gives 60 + 8 + 5 = 73.
    m_rcText.right += m_rcText.Height() / 2 + 5;
    if (pOldFont)
        dc.SelectObject(pOldFont);
}

void CLegendText::Draw(CDC* pDC)
{
    const COLORREF crOldText = pDC->SetTextColor(m_crText);
    const COLORREF crOldBk = pDC->SetBkColor(m_crBk);
    CFont* pOldFont = m_pFont ? pDC->SelectObject(m_pFont.get()) : nullptr;
    m_rcText.SetRect(0, 0, 0, 0);
    pDC->DrawText(m_strText, &m_rcText, DT_CALCRECT | DT_SINGLELINE);
    const int nTextWidth = m_rcText.Width();
    const int nTextHeight = m_rcText.Height();
    const int m = nTextHeight / 2;
    // The whole entry, marker and gap included, takes the background.
    pDC->FillSolidRect(0, 0, nTextWidth + m + 5, nTextHeight, m_crBk);
    const CRect rcMarker(0, (nTextHeight - m) / 2, m, (nTextHeight - m) / 2 + m);
    if (GetSafeHwnd())
    {
        CRect rcWindow;
        GetWindowRect(&rcWindow);
        // The window is resized only when its size differs, which spares needless size changes
        // while painting.
        if (rcWindow.Width() != nTextWidth + m + 5 || rcWindow.Height() != nTextHeight)
            SetWindowPos(nullptr, 0, 0, nTextWidth + m + 5, nTextHeight,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ChartPlaceChild(m_shape, rcMarker, FALSE);
    }
    // A text less than two pixels high leaves no room for a marker.
    if (m > 0 && m_shape.GetSafeHwnd())
    {
        CBitmap bitmap;
        CChartMemDC memDC(pDC, &rcMarker, &bitmap);
        m_shape.Draw(&memDC);
        pDC->BitBlt(rcMarker.left, rcMarker.top, m, m, &memDC, 0, 0, SRCCOPY);
    }
    m_rcText.OffsetRect(m + 5, 0);
    pDC->DrawText(m_strText, &m_rcText, DT_SINGLELINE | DT_VCENTER);
    // The text needed the rectangle shifted past the marker; with left back at 0 it covers the
    // whole entry again, as Measure leaves it.
    m_rcText.left = 0;
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    pDC->SetBkColor(crOldBk);
    pDC->SetTextColor(crOldText);
}

void CLegendText::OnPaint()
{
    CPaintDC dc(this);
    // The buffer is created from m_rcText, so the measuring has to come first.
    Measure();
    // Declared before the memory DC so that it is destroyed after it.
    CBitmap bitmap;
    CChartMemDC memDC(&dc, &m_rcText, &bitmap);
    Draw(&memDC);
    dc.BitBlt(m_rcText.left, m_rcText.top, m_rcText.Width(), m_rcText.Height(), &memDC, 0, 0, SRCCOPY);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the tooltip of the chart's plot window.
#include "Chart/CPopupWindow.h"

#include "Chart/CChartMemDC.h"

#include "ui/CClientDC.h"
#include "ui/CFont.h"
#include "ui/CPen.h"

// Sizes a tooltip to one line of text and paints it. SetText measures the string and stores it as
// the window text, and Draw reads it back from there, so no separate copy is held here. Both
// select m_pFont, so the font has to be set before SetText for the size to fit.
BEGIN_MESSAGE_MAP(CPopupWindow, CChartWndBase)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CPopupWindow::SetText(LPCTSTR lpszText)
{
    if (!GetSafeHwnd())
        return;
    const CString strText = lpszText ? lpszText : "";
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rc(0, 0, 0, 0);
    {
        // The inner block ends the DC's life before the window is resized.
        CClientDC dc(this);
        CFont* pOldFont = m_pFont ? dc.SelectObject(m_pFont.get()) : nullptr;
        dc.DrawText(strText, &rc, DT_CALCRECT | DT_SINGLELINE);
        if (pOldFont)
            dc.SelectObject(pOldFont);
    }
    // InflateRect moves all four edges outwards, so a text measured as 60 x 13 gives a 68 x 17
    // window.
    rc.InflateRect(4, 2);
    SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowText(strText);
}

void CPopupWindow::Draw(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, m_crBk);
    const COLORREF crOldText = pDC->SetTextColor(m_crText);
    const COLORREF crOldBk = pDC->SetBkColor(m_crBk);
    CFont* pOldFont = m_pFont ? pDC->SelectObject(m_pFont.get()) : nullptr;
    CString strText;
    GetWindowText(strText);
    CRect rcText = rc;
    rcText.OffsetRect(0, 1);
    pDC->DrawText(strText, &rcText, DT_CENTER | DT_SINGLELINE);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen dark(PS_SOLID, 1, DarkenColor(m_crBk));
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* pOldPen = pDC->SelectObject(&black);
    // LineTo leaves out its end pixel, so ending at top - 1 still paints row 0. In a 68 x 17
    // window black covers row 16 and column 67.
    pDC->MoveTo(rc.left, rc.bottom - 1);
    pDC->LineTo(rc.right - 1, rc.bottom - 1);
    pDC->LineTo(rc.right - 1, rc.top - 1);
    pDC->SelectObject(&dark);
    pDC->MoveTo(rc.right - 2, rc.top + 1);
    pDC->LineTo(rc.right - 2, rc.bottom - 2);
    pDC->LineTo(rc.left, rc.bottom - 2);
    pDC->SelectObject(&white);
    pDC->MoveTo(rc.left + 1, rc.bottom - 3);
    pDC->LineTo(rc.left + 1, rc.top + 1);
    pDC->LineTo(rc.right - 2, rc.top + 1);
    pDC->SelectObject(pOldPen);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    pDC->SetBkColor(crOldBk);
    pDC->SetTextColor(crOldText);
}

void CPopupWindow::OnPaint()
{
    PaintThroughMemoryDC();
}

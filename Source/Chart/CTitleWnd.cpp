// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the chart control's title and footer bands.
#include "Chart/CTitleWnd.h"

#include "ui/CFont.h"

// Holds three texts and lays them out on one line of a band. SetText only stores a text; Draw
// measures and places each one anew from the current client size and font, so a resize needs no
// recalculation beforehand.
BEGIN_MESSAGE_MAP(CTitleWnd, CChartWndBase)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CTitleWnd::SetText(int nPart, LPCTSTR lpszText)
{
    // Null is stored as an empty text, which Draw skips.
    const CString strText = lpszText ? lpszText : "";
    if (nPart == 2)
        m_strLeft = strText;
    else if (nPart == 3)
        m_strCenter = strText;
    else if (nPart == 4)
        m_strRight = strText;
}

CString CTitleWnd::GetText(int nPart) const
{
    return nPart == 2 ? m_strLeft : nPart == 3 ? m_strCenter : nPart == 4 ? m_strRight : CString();
}

void CTitleWnd::Draw(CDC* pDC)
{
    GetClientRect(&m_rcLayout);
    pDC->FillSolidRect(&m_rcLayout, m_crBk);
    CFont* pOldFont = m_pFont ? pDC->SelectObject(m_pFont.get()) : nullptr;
    const COLORREF crOldText = pDC->SetTextColor(m_crText);
    const COLORREF crOldBk = pDC->SetBkColor(m_crBk);
    const int nWidth = m_rcLayout.Width();
    const int nHeight = m_rcLayout.Height();
    const struct
    {
        // A reference, so the table copies no strings; it lives only within this call.
        const CString& strText;
        int nAlign; // 0 left, 1 centre, 2 right
    } texts[] = {{m_strLeft, 0}, {m_strCenter, 1}, {m_strRight, 2}};
    for (const auto& text : texts)
    {
        if (text.strText.IsEmpty())
            continue;
        CRect rc(0, 0, 0, 0);
        // DT_CALCRECT only measures and draws nothing; it uses the selected font, which is why the
        // font goes in before the loop.
        pDC->DrawText(text.strText, &rc, DT_CALCRECT | DT_SINGLELINE);
        const int nTextWidth = rc.Width();
        const int nTextHeight = rc.Height();
        // In a band 300 wide, a text 60 wide starts at 5, 120 or 235.
        const int nLeft = text.nAlign == 0   ? 5
                          : text.nAlign == 1 ? (nWidth - nTextWidth) / 2
                                             : nWidth - nTextWidth - 5;
        // A band 40 high and a text 16 high give (40 - 16 - 10) / 2 + 5 = 12.
        const int nTop = (nHeight - nTextHeight - 10) / 2 + 5;
        rc.SetRect(nLeft, nTop, nLeft + nTextWidth, nTop + nTextHeight);
        pDC->DrawText(text.strText, &rc, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    pDC->SetBkColor(crOldBk);
    pDC->SetTextColor(crOldText);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
}

void CTitleWnd::OnPaint()
{
    PaintThroughMemoryDC();
}

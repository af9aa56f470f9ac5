// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: NetButton, the wizard's caption bar (see NetButton.h).
#include "Wizard/NetButton.h"

#include "ui/CDC.h"
#include "ui/SystemMetrics.h"

// Prepares two fonts once and reuses them for each paint: the stock GUI font as it is, and a bold
// font made from its LOGFONT with the weight replaced. DrawItem lays the background first and the
// text over it, and picks the font for each part by the tab in the window text. Both fonts must
// stay valid for as long as the control can be painted.
NetButton::NetButton()
{
    m_normalFont.CreateStockObject(DEFAULT_GUI_FONT);
    LOGFONT logFont = {};
    m_normalFont.GetLogFont(&logFont);
    logFont.lfWeight = FW_BOLD;
    m_boldFont.CreateFontIndirect(&logFont);
}

NetButton::~NetButton()
{
    m_boldFont.DeleteObject();
    // A stock object belongs to Windows, so the handle is only let go here; the CFont destructor
    // would otherwise delete it.
    m_normalFont.Detach();
}

void NetButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (pDC == nullptr)
        return;
    const CRect rect(lpDrawItemStruct->rcItem);
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
    {
        pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
        return;
    }
    // Keeps the divisions below from dividing by zero when the bar has no width.
    const int nWidth = rect.Width() > 0 ? rect.Width() : 1;
    double red = GetRValue(m_crStart), green = GetGValue(m_crStart), blue = GetBValue(m_crStart);
    // The steps are fractions of a colour level. With a width of 256, red climbs by 0.5 a column
    // from 0, green falls by 0.5 from 128, and blue stays at 128.
    const double stepRed = (static_cast<double>(GetRValue(m_crEnd)) - red) / nWidth;
    const double stepGreen = (static_cast<double>(GetGValue(m_crEnd)) - green) / nWidth;
    const double stepBlue = (static_cast<double>(GetBValue(m_crEnd)) - blue) / nWidth;
    for (int x = rect.left; x < rect.right; ++x)
    {
        pDC->FillSolidRect(x, rect.top, 1, rect.Height(),
                           RGB(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)));
        red += stepRed;
        green += stepGreen;
        blue += stepBlue;
    }
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&m_boldFont);
    const COLORREF crOldText = pDC->SetTextColor(m_crText);
    const int nTab = text.Find('\t');
    if (nTab > 0)
    {
        pDC->SelectObject(&m_normalFont);
        const UINT nOldAlign = pDC->SetTextAlign(TA_RIGHT | TA_TOP);
        pDC->TextOut(rect.right - 2, rect.top + 1, text.Mid(nTab + 1));
        pDC->SetTextAlign(nOldAlign);
        text = text.Left(nTab);
        pDC->SelectObject(&m_boldFont);
    }
    pDC->TextOut(rect.left + 2, rect.top + 1, text);
    pDC->SetTextColor(crOldText);
    // pOldFont comes from the first SelectObject; the later font switches drop their results, so
    // this still restores the font the DC arrived with.
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}

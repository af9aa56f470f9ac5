// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CColorBtn, the colour swatch button (see the header).
#include "Dialogs/Controls/CColorBtn.h"

#include "ui/CDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

// Paints an owner-drawn push button with a raised or sunken edge, a colour swatch, a separator and
// a drop-down arrow, and lets a click change the colour. The reflected BN_CLICKED runs the pop-up
// modally; on IDOK the chosen palette colour is copied into m_crCurrent and the button is
// invalidated, so the next paint shows it. The pens and brushes are made once, in the constructor,
// and reused when painting.
BEGIN_MESSAGE_MAP(CColorBtn, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CColorBtn::CColorBtn() : m_crCurrent(0xFFFFFF), m_dlg(IDD_COLORBTN, nullptr)
{
    m_penBlack.CreateStockObject(BLACK_PEN);
    m_penDarkGrey.CreatePen(PS_SOLID, 1, RGB(0x80, 0x80, 0x80));
    m_penWhite.CreateStockObject(WHITE_PEN);
    m_brushFace.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
    m_brushNull.CreateStockObject(NULL_BRUSH);
    m_penNull.CreateStockObject(NULL_PEN);
    // The pop-up is built with a null parent window, so this pointer is its only way to find the
    // button it must open under.
    m_dlg.m_pParent = this;
}

CColorBtn::~CColorBtn() = default;

void CColorBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const UINT state = lpDrawItemStruct->itemState;
    int left = lpDrawItemStruct->rcItem.left;
    int top = lpDrawItemStruct->rcItem.top;
    int right = lpDrawItemStruct->rcItem.right;
    int bottom = lpDrawItemStruct->rcItem.bottom;

    // With a null pen Rectangle stops one pixel short at the right and bottom, where the edge
    // lines go.
    m_pOldPen = pDC->SelectObject(&m_penNull);
    m_pOldBrush = pDC->SelectObject(&m_brushFace);
    pDC->Rectangle(left, top, right, bottom);

    if (state & ODS_SELECTED)
    {
        pDC->SelectObject(&m_penDarkGrey);
        pDC->MoveTo(left, bottom - 1);
        pDC->LineTo(left, top);
        pDC->LineTo(right - 1, top);
        pDC->SelectObject(&m_penWhite);
        pDC->MoveTo(right - 1, top - 1);
        pDC->LineTo(right - 1, bottom - 1);
        pDC->LineTo(left + 1, bottom - 1);
        pDC->SelectObject(&m_penBlack);
        pDC->MoveTo(left + 1, bottom - 2);
        pDC->LineTo(left + 1, top + 1);
        pDC->LineTo(right - 2, top + 1);
        // Shifts what is drawn from here on, so the content follows the press: with right at 60
        // the white separator line moves from x = 50 to 51.
        ++left;
        ++top;
        ++right;
        ++bottom;
    }
    else
    {
        pDC->SelectObject(&m_penBlack);
        pDC->MoveTo(left, bottom - 1);
        pDC->LineTo(right - 1, bottom - 1);
        pDC->LineTo(right - 1, top);
        pDC->SelectObject(&m_penDarkGrey);
        pDC->MoveTo(left + 1, bottom - 2);
        pDC->LineTo(right - 2, bottom - 2);
        pDC->LineTo(right - 2, top + 1);
        pDC->SelectObject(&m_penWhite);
        // No MoveTo here: the dark grey line stopped at (right - 2, top + 1) without painting that
        // pixel, since LineTo leaves out its end point.
        pDC->LineTo(left + 1, top + 1);
        pDC->LineTo(left + 1, bottom - 2);
    }

    // The separator before the arrow.
    pDC->SelectObject(&m_penWhite);
    pDC->MoveTo(right - 10, top + 4);
    pDC->LineTo(right - 10, bottom - 4);
    pDC->SelectObject(&m_penDarkGrey);
    pDC->MoveTo(right - 11, top + 4);
    pDC->LineTo(right - 11, bottom - 4);

    const bool disabled = (state & ODS_DISABLED) != 0;
    pDC->SelectObject(disabled ? &m_penDarkGrey : &m_penBlack);
    // The arrow is three rows of 5, 3 and 1 pixels: right - 4 to right - 8, right - 5 to right -
    // 7, then right - 6 alone.
    pDC->MoveTo(right - 4, bottom / 2 - 1);
    pDC->LineTo(right - 9, bottom / 2 - 1);
    pDC->MoveTo(right - 5, bottom / 2);
    pDC->LineTo(right - 8, bottom / 2);
    if (disabled)
    {
        pDC->SetPixel(right - 4, bottom / 2 - 1, RGB(255, 255, 255));
        pDC->SetPixel(right - 5, bottom / 2, RGB(255, 255, 255));
        pDC->SetPixel(right - 6, bottom / 2 + 1, RGB(255, 255, 255));
    }
    else
    {
        pDC->SetPixel(right - 6, bottom / 2 + 1, RGB(0, 0, 0));
        // The swatch, outlined with the arrow's pen.
        CBrush swatch(m_crCurrent);
        pDC->SelectObject(&swatch);
        pDC->Rectangle(left + 5, top + 4, right - 15, bottom - 4);
        // Takes the local swatch brush out of the DC before it is destroyed at the end of this
        // block.
        pDC->SelectObject(&m_brushFace);
    }

    if (state & ODS_FOCUS)
    {
        for (int x = left + 3; x < right - 4; x += 2)
        {
            pDC->SetPixel(x, top + 3, RGB(0, 0, 0));
            pDC->SetPixel(x, bottom - 4, RGB(0, 0, 0));
        }
        for (int y = top + 3; y < bottom - 4; y += 2)
        {
            pDC->SetPixel(left + 3, y, RGB(0, 0, 0));
            pDC->SetPixel(right - 4, y, RGB(0, 0, 0));
        }
    }

    pDC->SelectObject(m_pOldPen);
    pDC->SelectObject(m_pOldBrush);
}

void CColorBtn::OnClicked()
{
    if (m_dlg.DoModal() == IDOK)
    {
        // Copies the colour, not the entry number: a later custom colour may overwrite that
        // palette entry.
        m_crCurrent = CColorBtnDlg::s_crColors[m_dlg.m_iColor];
        Invalidate(TRUE);
    }
}

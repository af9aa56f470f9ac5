// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: AListBoxWithIcon, the list box with a picture per line (see AListBoxWithIcon.h).
#include "Dialogs/Controls/AListBoxWithIcon.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

// Stores an image number in the item data of the lines it adds and reads it back when the list box
// asks for a line to be drawn. Drawing follows the reported action: background fill and focus
// rectangle first, then picture and text on top. The image list is looked up at each draw, so a
// newly set one shows with the next repaint.
AListBoxWithIcon::AListBoxWithIcon() = default;

AListBoxWithIcon::~AListBoxWithIcon() = default;

int AListBoxWithIcon::AddString(LPCTSTR lpszText, int nImage)
{
    const int nIndex = CListBox::AddString(lpszText);
    // Widening through INT_PTR keeps the sign, so -1 is read back in DrawItem as -1.
    if (nIndex >= 0)
        SetItemData(nIndex, static_cast<DWORD_PTR>(static_cast<INT_PTR>(nImage)));
    return nIndex;
}

void AListBoxWithIcon::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = 16;
}

void AListBoxWithIcon::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const UINT action = lpDrawItemStruct->itemAction;
    const UINT state = lpDrawItemStruct->itemState;
    const CRect rcItem(lpDrawItemStruct->rcItem);
    // itemID is unsigned; the cast turns the "no item" value of an empty list into -1 for the test
    // below.
    const int nItem = static_cast<int>(lpDrawItemStruct->itemID);
    if (nItem < 0)
    {
        // An empty list still shows where the focus is.
        if (action & ODA_FOCUS)
            pDC->DrawFocusRect(&rcItem);
        return;
    }
    CRect rcBack(rcItem);
    if (m_pImageList)
        rcBack.left += 16;
    CRect rcText(rcBack);
    rcText.top += 2;

    const BOOL bSelected = (state & ODS_SELECTED) != 0;
    // An unselected line is filled only when its selection changes, which wipes the old highlight.
    if (bSelected && (action & (ODA_SELECT | ODA_DRAWENTIRE)))
    {
        CBrush highlight(::GetSysColor(COLOR_HIGHLIGHT));
        pDC->FillRect(&rcBack, &highlight);
    }
    else if (!bSelected && (action & ODA_SELECT))
    {
        CBrush window(::GetSysColor(COLOR_WINDOW));
        pDC->FillRect(&rcBack, &window);
    }
    // DrawFocusRect inverts pixels, so the same rectangle drawn a second time removes the mark.
    if (action & ODA_FOCUS)
        pDC->DrawFocusRect(&rcItem);

    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF text = bSelected                ? ::GetSysColor(COLOR_HIGHLIGHTTEXT)
                          : (state & ODS_DISABLED) ? ::GetSysColor(COLOR_GRAYTEXT)
                                                   : ::GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF oldColor = pDC->SetTextColor(text);
    UINT format = DT_VCENTER | DT_SINGLELINE;
    if (GetStyle() & LBS_USETABSTOPS)
        format |= DT_EXPANDTABS;

    const int nImage = static_cast<int>(static_cast<INT_PTR>(GetItemData(nItem)));
    if (m_pImageList && nImage != -1)
        m_pImageList->Draw(pDC, nImage, CPoint(rcItem.left, rcItem.top), ILD_NORMAL);

    // For an item at (0, 0) with an image list, the text starts at x = 0 + 16 + 5 = 21 and y = 2.
    rcText.left += 5;
    CString line;
    GetText(nItem, line);
    // The text rectangle shrinks to the text, which is then drawn in it.
    pDC->DrawText(line, &rcText, format | DT_CALCRECT);
    pDC->DrawText(line, &rcText, format);

    pDC->SetTextColor(oldColor);
    pDC->SetBkMode(oldMode);
}

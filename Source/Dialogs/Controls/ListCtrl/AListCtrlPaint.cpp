// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework controls: AListCtrl — drawing: every cell through custom draw (text with
// image, progress bar, choice field with its drop button) and the text of an empty list
// (see AListCtrl.h).
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"

#include "core/CStringArray.h"
#include "core/Diagnostics.h"
#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/CPen.h"

#include <algorithm>

// Draws the cells itself while the list view walks through its custom-draw stages. The first
// stages just ask for finer notifications, down to one for each sub-item, where the cell record
// decides between progress bar, choice field and plain text. Drawing also drives the choice: a
// choice field painted with its pressed mark set remembers the button's rectangle for the timer
// code and opens the popup. Code that runs in a paint must therefore not call setters that repaint
// synchronously.
void AListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pLVCD = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // Without these two answers the list would send neither the item stages nor the stage after
    // painting, and no cell or empty text would be drawn here.
    if (pLVCD->nmcd.dwDrawStage == CDDS_PREPAINT)
    {
        *pResult = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        return;
    }
    if (pLVCD->nmcd.dwDrawStage == CDDS_POSTPAINT)
    {
        if (GetItemCount() == 0)
            drawEmptyText(CDC::FromHandle(pLVCD->nmcd.hdc));
        return;
    }
    if (pLVCD->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
    {
        *pResult = CDRF_NOTIFYSUBITEMDRAW;
        return;
    }
    if (pLVCD->nmcd.dwDrawStage != (CDDS_ITEMPREPAINT | CDDS_SUBITEM))
        return;

    const int nItem = static_cast<int>(pLVCD->nmcd.dwItemSpec);
    const int nSubItem = pLVCD->iSubItem;
    CDC* pDC = CDC::FromHandle(pLVCD->nmcd.hdc);
    AListCellData* pData = cell(nItem, nSubItem);

    // A row or column without a record is still drawn, in the control's window colours.
    COLORREF crText = pData ? pData->crText : m_crWindowText;
    COLORREF crBkgnd = pData ? pData->crBackground : m_crWindow;
    // These matter when the function returns early below, as the list then draws the cell itself
    // with the colours given here.
    pLVCD->clrText = crText;
    pLVCD->clrTextBk = crBkgnd;

    CRect rect;
    if (!pDC || !getCellRect(nItem, nSubItem, rect))
        return;
    // The clip keeps long text and images inside the cell. Restoring the DC removes it, along with
    // the colours and modes set by the drawing methods.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rect);
    if (pData && pData->bProgress)
        drawProgress(nItem, nSubItem, pDC, crText, crBkgnd, rect, pData);
    else if (pData && pData->bCombo)
    {
        // The field and its button appear in a selected row only; in other rows the choice looks
        // like plain text, without an image.
        if (GetItemState(nItem, LVIS_SELECTED))
            drawCombo(nItem, nSubItem, pDC, rect, pData);
        else
        {
            getDrawColors(nItem, nSubItem, crText, crBkgnd);
            drawText(nItem, nSubItem, pDC, crText, crBkgnd, rect, pData, FALSE);
        }
    }
    else
    {
        getDrawColors(nItem, nSubItem, crText, crBkgnd);
        drawText(nItem, nSubItem, pDC, crText, crBkgnd, rect, pData, TRUE);
    }
    pDC->RestoreDC(nSaved);
    *pResult = CDRF_SKIPDEFAULT;
}

// Leaves the colours passed in unchanged unless the cell shows the selection. Without full-row
// select that can be column 0 alone. A list without the focus shows its selection in the
// button-face colour, and only with LVS_SHOWSELALWAYS.
void AListCtrl::getDrawColors(int nItem, int nSubItem, COLORREF& crText, COLORREF& crBkgnd) const
{
    const DWORD dwExStyle = GetExtendedStyle();
    if (!GetItemState(nItem, LVIS_SELECTED) || !((dwExStyle & LVS_EX_FULLROWSELECT) || nSubItem == 0))
        return;
    if (::GetFocus() == m_hWnd)
    {
        crText = m_crHighLightText;
        crBkgnd = m_crHighLight;
    }
    else if (GetStyle() & LVS_SHOWSELALWAYS)
    {
        crText = m_crWindowText;
        crBkgnd = m_crBtnFace;
    }
}

int AListCtrl::getHeaderSpacing()
{
    // Images in the cells use the same spacing as the subclassed header, and 6 pixels without one.
    return m_bHeaderIsSubclassed ? m_HeaderCtrl.GetSpacing() : 6;
}

UINT AListCtrl::columnAlignment(int nSubItem)
{
    HDITEM hditem = {};
    hditem.mask = HDI_FORMAT;
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    if (pHeader && pHeader->GetItem(nSubItem, &hditem))
    {
        // Left alignment has no bit of its own, so it is what remains when neither of these is set
        // or the header item cannot be read.
        if (hditem.fmt & HDF_CENTER)
            return DT_CENTER;
        if (hditem.fmt & HDF_RIGHT)
            return DT_RIGHT;
    }
    return DT_LEFT;
}

void AListCtrl::drawText(int nItem, int nSubItem, CDC* pDC, COLORREF crText, COLORREF crBkgnd, CRect rect,
                         const AListCellData* pData, BOOL bWithImage)
{
    // The list's own drawing is skipped for this cell, so the old content has to be covered here,
    // even when there is no text.
    pDC->FillSolidRect(&rect, crBkgnd);
    CRect rectText = rect;
    rectText.left += 2;
    if (bWithImage && pData && pData->nImage != -1)
    {
        CImageList* pImageList = GetImageList(LVSIL_SMALL);
        int cx = 0;
        int cy = 0;
        if (pImageList && pImageList->GetIconSize(&cx, &cy))
        {
            const int x = rect.left + getHeaderSpacing();
            // The image is cut at the cell's right edge. In a cell from 100 to 120 with spacing 6
            // and an icon 16 wide, x is 106 and the width is min(16, 14) = 14.
            const int nWidth = std::max(0, std::min(cx, static_cast<int>(rect.right) - x));
            const POINT pt = {x, rect.top + (rect.Height() - cy) / 2};
            // CLR_DEFAULT makes the image use the list's background colour, so that is set to the
            // cell's colour for the draw and put back afterwards for other users of the image
            // list.
            const COLORREF crOld = pImageList->SetBkColor(crBkgnd);
            if (nWidth > 0)
                pImageList->DrawEx(pDC, pData->nImage, pt, SIZE{nWidth, cy}, CLR_DEFAULT, CLR_DEFAULT,
                                   ILD_NORMAL);
            pImageList->SetBkColor(crOld);
            rectText.left = x + cx + 2;
        }
    }
    const CString str = GetItemText(nItem, nSubItem);
    if (str.IsEmpty())
        return;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(crText);
    pDC->SetBkColor(crBkgnd);
    pDC->DrawText(str, &rectText, columnAlignment(nSubItem) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void AListCtrl::drawProgress(int nItem, int nSubItem, CDC* pDC, COLORREF crText, COLORREF crBkgnd, CRect rect,
                             const AListCellData* pData)
{
    (void)nItem;
    (void)nSubItem;
    // The rectangle is a copy, so this inset affects the bar alone. A cell from 0 to 103 leaves 1
    // to 101 for the frame.
    rect.bottom -= 1;
    rect.left += 1;
    rect.right -= 2;

    // Frame and empty bar.
    CBrush brushFrame(m_crBtnShadow);
    pDC->FrameRect(&rect, &brushFrame);
    CRect rectInside = rect;
    rectInside.DeflateRect(1, 1);
    pDC->FillSolidRect(&rectInside, RGB(224, 224, 224));
    CPen penBlack(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&penBlack);
    pDC->MoveTo(rectInside.left, rectInside.bottom - 1);
    pDC->LineTo(rectInside.left, rectInside.top);
    pDC->LineTo(rectInside.right, rectInside.top);
    pDC->SelectObject(pOldPen);

    // At 0 percent or below just the frame and the empty bar are drawn, without text.
    if (pData->nProgressPercent <= 0)
        return;

    CRect rectBar = rect;
    rectBar.left += 2;
    rectBar.top += 2;
    rectBar.bottom -= 1;
    // Continuing with the frame from 1 to 101, the bar starts at 3 and has 98 pixels to fill; at
    // 50 percent it is 98 * 50 / 100 = 49 wide and ends at 52. Multiplying before dividing keeps
    // small percentages from becoming 0. Values above 100 fill the bar completely.
    const int nInner = std::max(0, static_cast<int>(rect.right - rectBar.left));
    const int nPercent = std::min(pData->nProgressPercent, 100);
    rectBar.right = rectBar.left + nInner * nPercent / 100;
    pDC->FillSolidRect(&rectBar, m_crHighLight);

    if (!pData->bShowProgressText)
        return;
    CString str;
    // A format of the caller's own receives one int, so it must hold exactly one integer
    // conversion and write a literal percent sign as %%.
    if (pData->strProgressFormat.IsEmpty())
        str.Format("%d%%", pData->nProgressPercent);
    else
        str.Format(pData->strProgressFormat, pData->nProgressPercent);

    CRect rectText = rect;
    rectText.DeflateRect(1, 1);
    rectText.top += 1; // the top loses 2
    pDC->SetBkMode(TRANSPARENT);

    // On the bar in the background colour, on the rest in the text colour.
    int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rectBar);
    pDC->SetTextColor(crBkgnd);
    pDC->DrawText(str, &rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    pDC->RestoreDC(nSaved);

    CRect rectRest = rect;
    rectRest.left = rectBar.right;
    nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rectRest);
    pDC->SetTextColor(crText);
    pDC->DrawText(str, &rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    pDC->RestoreDC(nSaved);
}

// Draws the field, its text and the button, and opens the popup for a pressed button. The opening
// happens here because the field's rectangle, from which the popup is placed, is known at this
// point.
void AListCtrl::drawCombo(int nItem, int nSubItem, CDC* pDC, CRect rect, AListCellData* pData)
{
    if (!(GetExtendedStyle() & LVS_EX_FULLROWSELECT))
    {
        TRACE("AListCtrl: combo boxes require LVS_EX_FULLROWSELECT style\n");
        ASSERT(FALSE);
        return;
    }
    rect.left += 1;
    rect.right -= 2;
    rect.bottom += 1;
    const CRect rectField = rect;

    // The field: a shadow frame around a white inside.
    CBrush brushFrame(m_crBtnShadow);
    pDC->FrameRect(&rect, &brushFrame);
    CRect rectInside = rect;
    rectInside.DeflateRect(2, 2);
    pDC->FillSolidRect(&rectInside, RGB(255, 255, 255));

    // The drop button: the square at the right end, shrunk by 2.
    const int nSize = rect.Height();
    // A cell 18 high gives a field 19 high; the square of 19 shrinks by 2 on each side to a button
    // of 15.
    CRect rectButton(rect.right - nSize, rect.top, rect.right, rect.bottom);
    rectButton.DeflateRect(2, 2);

    CString str = GetItemText(nItem, nSubItem);
    // A cell without text takes its initial choice, which is also stored in the list so that
    // openComboList finds and selects it. The base call avoids a repaint from inside this paint.
    if (str.IsEmpty() && pData->pChoices && pData->nInitialChoice >= 0 &&
        pData->nInitialChoice < pData->pChoices->GetSize())
    {
        str = pData->pChoices->GetAt(pData->nInitialChoice);
        CListCtrl::SetItemText(nItem, nSubItem, str);
    }
    if (!str.IsEmpty())
    {
        CRect rectText = rectInside;
        rectText.left = rect.left + 2;
        // The text ends before the button, so a long entry is cut there.
        rectText.right = rectButton.left - 1;
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(m_crWindowText);
        pDC->SetBkColor(m_crWindow);
        pDC->DrawText(str, &rectText, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }

    int nArrowX;
    int nArrowY;
    if (!pData->bPressed)
    {
        CRect rectEdge = rectButton;
        pDC->DrawEdge(&rectEdge, EDGE_RAISED, BF_RECT);
        CRect rectFace = rectButton;
        rectFace.DeflateRect(2, 2);
        pDC->FillSolidRect(&rectFace, m_crBtnFace);
        nArrowX = rectFace.left + 1;
        nArrowY = rectFace.top + 2;
    }
    else
    {
        // OnTimer compares the cursor with this rectangle to release the button when the mouse
        // leaves it.
        m_rectComboButton = rectButton;
        CBrush brushPressed(m_crBtnShadow);
        pDC->FrameRect(&rectButton, &brushPressed);
        CRect rectFace = rectButton;
        rectFace.DeflateRect(1, 1);
        pDC->FillSolidRect(&rectFace, m_crBtnFace);
        // Measured from the button's corner the arrow is at 4, 5 here and at 3, 4 when raised, so
        // it moves one pixel right and down with the press.
        nArrowX = rectFace.left + 3;
        nArrowY = rectFace.top + 4;
    }
    // The arrow: three lines of 5, 3 and 1 pixels, each one lower and one further right.
    CPen penBlack(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&penBlack);
    for (int i = 0; i < 3; ++i)
    {
        const int nLength = 5 - 2 * i;
        pDC->MoveTo(nArrowX + i, nArrowY + i);
        // LineTo leaves out its end point, so adding nLength draws exactly that many pixels.
        pDC->LineTo(nArrowX + i + nLength, nArrowY + i);
    }
    pDC->SelectObject(pOldPen);

    // The test for an open list keeps further paints of the held button from opening another one.
    // It comes last, when the field has been drawn completely.
    if (pData->bPressed && !m_pListBox)
        openComboList(nItem, nSubItem, rectField, pData);
}

void AListCtrl::drawEmptyText(CDC* pDC)
{
    if (!pDC)
        return;
    const int nSaved = pDC->SaveDC();
    CRect rect;
    GetClientRect(&rect);
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    if (pHeader && pHeader->GetSafeHwnd())
    {
        CRect rectHeader;
        // Without columns there is no item 0 and the text area starts at the top of the client
        // area. With a header 20 high it starts at 20 + 10 = 30.
        if (pHeader->GetItemRect(0, &rectHeader))
            rect.top += rectHeader.bottom;
    }
    rect.top += 10;
    pDC->FillSolidRect(&rect, m_crWindow);
    pDC->SetTextColor(m_crWindowText);
    pDC->SetBkColor(m_crWindow);
    pDC->SelectStockObject(ANSI_VAR_FONT);
    pDC->DrawText(kEmptyText, -1, &rect, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP);
    // Puts back the font and the colours that the DC had before, as it belongs to the list's
    // paint.
    pDC->RestoreDC(nSaved);
}

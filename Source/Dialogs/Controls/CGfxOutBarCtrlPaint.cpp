// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CGfxOutBarCtrl's painting (folder buttons, items, arrows, through a memory DC),
// the hover marks with their timer, the wobble of the selected item and the drop marker of a drag.
#include "Dialogs/Controls/CGfxOutBarCtrl.h"

#include "ui/CClientDC.h"
#include "ui/CImageList.h"
#include "ui/CMemDC.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

// ---- Painting ----------------------------------------------------------------------------------------

BOOL CGfxOutBarCtrl::OnEraseBkgnd(CDC*)
{
    return FALSE; // the paint covers the whole client area
}

// The label keeps its place when the button is pressed, because the sunken look takes one more
// pixel off every side. For a rect of 0, 0, 100, 20 the top row is the shadow line, the raised
// face becomes 1, 2, 99, 19 and the pressed face 2, 3, 98, 18, and both have the same centre.
void CGfxOutBarCtrl::DrawFolder(CDC* pDC, int nFolder, const CRect& rect, bool bPressed) const
{
    CRect button(rect);
    const int nLineLeft = bPressed ? button.left + 1 : button.left;
    pDC->FillSolidRect(nLineLeft, button.top, button.right - nLineLeft, 1, m_crShadow);
    button.top += 1;
    if (bPressed)
    {
        pDC->Draw3dRect(&button, m_crDarkShadow, m_crHighlight);
        button.DeflateRect(1, 1);
        pDC->Draw3dRect(&button, m_crShadow, m_crFace);
    }
    else
        pDC->Draw3dRect(&button, m_crHighlight, m_crShadow);
    button.DeflateRect(1, 1);
    pDC->FillSolidRect(&button, m_crFace);
    CGdiObject* pOldFont = pDC->SelectStockObject(DEFAULT_GUI_FONT);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    pDC->DrawText(m_folders[static_cast<size_t>(nFolder)]->strName, &button,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
}

// Expects a font, text colour and transparent background mode already set in pDC, which DrawItems
// does once for the whole run of items. Both indices go into the vectors unchecked, so the caller
// must pass existing ones.
void CGfxOutBarCtrl::DrawItem(CDC* pDC, int nFolder, const CRect& rect, int nIndex) const
{
    CImageList* pList = GetFolderImageList(nFolder, IsSmallIconMode());
    const bool bHasList = pList != nullptr && pList->GetSafeHandle() != nullptr;
    const Item& item = m_folders[static_cast<size_t>(nFolder)]->items[static_cast<size_t>(nIndex)];
    // The label is placed by this size even when no image gets drawn, so an item with a negative
    // nImage still leaves room for an icon.
    const CSize icon = GetItemSize(nFolder, nIndex, kIcon);
    if (IsSmallIconMode())
    {
        // The icon is centred on the height of the row: in a row of 20 pixels a 16-pixel icon
        // starts 2 pixels below the top.
        if (bHasList && item.nImage >= 0)
            pList->Draw(pDC, item.nImage, CPoint(rect.left + 2, rect.top + (rect.Height() - icon.cy) / 2),
                        ILD_TRANSPARENT);
        pDC->TextOut(rect.left + icon.cx + m_nSmallIconLabelGap, rect.top, item.strText);
    }
    else
    {
        // Large icons are centred on the width instead: a 32-pixel icon in a rect 90 wide starts
        // 29 pixels from the left, and the label wraps below it.
        if (bHasList && item.nImage >= 0)
            pList->Draw(pDC, item.nImage, CPoint(rect.left + (rect.Width() - icon.cx) / 2, rect.top),
                        ILD_TRANSPARENT);
        CRect text(rect.left, rect.top + icon.cy + m_nLargeIconLabelGap, rect.right, rect.bottom);
        pDC->DrawText(item.strText, &text, DT_CENTER | DT_WORDBREAK);
    }
    // The folder is compared as well as the index, because the same index exists in other folders.
    // The frame lies one pixel outside the icon rect, where HighlightItem draws its own frame.
    if ((m_dwFlags & OBF_SELECT_HIGHLIGHT) != 0 && nIndex == m_nSelItem && nFolder == m_nSelFolder)
    {
        CRect frame;
        GetIconRect(nIndex, frame);
        frame.InflateRect(1, 1);
        pDC->Draw3dRect(&frame, m_crDarkShadow, m_crFace);
    }
}

// GetItemCount and GetItemRect are asked without a folder here, so nFolder has to be the folder
// they answer for; OnPaint passes the selected one.
void CGfxOutBarCtrl::DrawItems(CDC* pDC, int nFolder, const CRect& rect) const
{
    CRect area;
    GetItemAreaRect(area);
    const int nSaved = pDC->SaveDC();
    // Intersecting narrows the clip region that is already there, so the holes OnPaint cut for the
    // arrows stay in force. RestoreDC below undoes the clip, the font and the text settings
    // together.
    pDC->IntersectClipRect(&area);
    pDC->SelectStockObject(DEFAULT_GUI_FONT);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crText);
    // Drawing starts at the scroll position and stops at the first item that begins below rect. An
    // item that is partly visible is still drawn and gets cut off by the clip region.
    for (int i = m_nFirstItem; i < GetItemCount(); ++i)
    {
        CRect item;
        GetItemRect(i, item);
        if (item.top > rect.bottom)
            break;
        DrawItem(pDC, nFolder, item, i);
    }
    pDC->RestoreDC(nSaved);
}

void CGfxOutBarCtrl::DrawArrow(CDC* pDC, bool bUp, bool bPushed)
{
    CRect rect = bUp ? m_rcUpArrow : m_rcDownArrow;
    pDC->DrawFrameControl(&rect, DFC_SCROLL,
                          (bUp ? DFCS_SCROLLUP : DFCS_SCROLLDOWN) | (bPushed ? DFCS_PUSHED : 0));
}

// Works from the back to the front: background, folder buttons, arrows, then the items around the
// arrows. The hover marks come last, after the inner block has ended both DCs, because they go
// straight to the window and the buffered picture would otherwise cover them.
void CGfxOutBarCtrl::OnPaint()
{
    {
        CPaintDC paintDC(this);
        CRect client;
        GetClientRect(&client);
        CMemDC dc(&paintDC, &client);
        if (!HasFolder(m_nSelFolder))
        {
            dc.FillSolidRect(&client, m_crBackground);
            // With no folder selected there is nothing to scroll, so neither arrow may stay marked
            // as shown from an earlier paint.
            m_bUpArrow = m_bDownArrow = FALSE;
            return;
        }
        CRect area;
        GetItemAreaRect(area);
        // A folder that holds a window gets no background, arrows or items here, since that window
        // fills the item area and paints itself.
        const bool bItemFolder = GetFolderWindow() == nullptr;
        if (bItemFolder)
            dc.FillSolidRect(&area, m_crBackground);
        for (int i = 0; i < GetFolderCount(); ++i)
        {
            CRect rect;
            if (GetFolderRect(i, rect))
                DrawFolder(&dc, i, rect);
        }
        // Must come before the two flags are read below, so that they fit the current size and
        // scroll position.
        UpdateArrows();
        if (bItemFolder)
        {
            if (m_bUpArrow)
            {
                DrawArrow(&dc, true, m_bUpPressed);
                // The arrow is already in the buffer, and cutting it out of the clip region keeps
                // items drawn later from painting over it.
                dc.ExcludeClipRect(&m_rcUpArrow);
            }
            if (m_bDownArrow)
            {
                DrawArrow(&dc, false, m_bDownPressed);
                dc.ExcludeClipRect(&m_rcDownArrow);
            }
            DrawItems(&dc, m_nSelFolder, area);
        }
    }
    // The hover marks survive the repaint.
    const int nHotFolder = m_nHotFolder;
    // HighlightFolder returns at once when the folder is already the hot one, so the mark is
    // forgotten first to force a fresh drawing. The item mark below needs the same, along with its
    // pressed state.
    m_nHotFolder = -1;
    HighlightFolder(nHotFolder);
    const int nHotItem = m_nHotItem;
    const bool bPressed = m_bHotItemPressed;
    m_nHotItem = -1;
    m_bHotItemPressed = false;
    HighlightItem(nHotItem, bPressed);
}

void CGfxOutBarCtrl::OnSize(UINT nType, int cx, int cy)
{
    m_bUpArrow = m_bDownArrow = FALSE;
    AWnd::OnSize(nType, cx, cy);
    CRect area;
    GetItemAreaRect(area);
    // The windows of all folders are resized, not just that of the selected one, so that a folder
    // opened later already has the right size.
    for (const auto& pFolder : m_folders)
    {
        if (pFolder->pWindow != nullptr && pFolder->pWindow->GetSafeHwnd() != nullptr)
            pFolder->pWindow->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                                           SWP_NOZORDER);
    }
    UpdateArrows();
}

// ---- Hover marks and the wobble ------------------------------------------------------------------------

bool CGfxOutBarCtrl::FocusInChild() const
{
    CWnd* pFocus = CWnd::GetFocus();
    return pFocus != nullptr && pFocus != this && IsChild(pFocus);
}

// Moves the hover mark from m_nHotFolder to nFolder; -1 just removes it. The mark recolours the
// two lines along the right and bottom edges. Taking it away uses shadow outside and face inside,
// which is what DrawFolder paints there for a raised button, so the two must be changed together.
void CGfxOutBarCtrl::HighlightFolder(int nFolder)
{
    if (FocusInChild() || m_nHotFolder == nFolder || GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    const auto edges = [&](const CRect& rc, COLORREF crOuter, COLORREF crInner)
    {
        dc.FillSolidRect(rc.left, rc.bottom - 1, rc.Width() - 1, 1, crOuter);
        dc.FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), crOuter);
        dc.FillSolidRect(rc.left + 1, rc.bottom - 2, rc.Width() - 3, 1, crInner);
        dc.FillSolidRect(rc.right - 2, rc.top + 1, 1, rc.Height() - 2, crInner);
    };
    CRect rect;
    if (GetFolderRect(m_nHotFolder, rect))
        edges(rect, m_crShadow, m_crFace);
    m_nHotFolder = nFolder;
    if (GetFolderRect(nFolder, rect))
        edges(rect, m_crDarkShadow, m_crShadow);
}

// Moves the hover frame to nIndex, or removes it for -1. A change of bPressed alone also redraws
// the frame, with its light and dark sides swapped.
void CGfxOutBarCtrl::HighlightItem(int nIndex, bool bPressed)
{
    if (FocusInChild() || GetSafeHwnd() == nullptr)
        return;
    if (nIndex == m_nHotItem && bPressed == m_bHotItemPressed)
        return;
    CClientDC dc(this);
    CRect area;
    GetItemAreaRect(area);
    // Without this clip the frame of an item that is partly scrolled out would run over the folder
    // buttons.
    dc.IntersectClipRect(&area);
    CRect rect;
    if (IsValidItem(m_nHotItem) && HasFolder(m_nSelFolder) && GetFolderWindow() == nullptr)
    {
        GetIconRect(m_nHotItem, rect);
        rect.InflateRect(1, 1);
        dc.Draw3dRect(&rect, m_crBackground, m_crBackground);
    }
    m_bHotItemPressed = bPressed;
    // The selected item gets no hover frame when it wobbles or carries the selection frame of
    // DrawItem. Storing -1 also keeps the next call from wiping the surroundings of that item with
    // background colour.
    if (nIndex == m_nSelItem && (m_nSelAnimTiming > 0 || (m_dwFlags & OBF_SELECT_HIGHLIGHT) != 0))
    {
        m_nHotItem = -1;
        return;
    }
    m_nHotItem = nIndex;
    if (IsValidItem(nIndex) && GetFolderWindow() == nullptr)
    {
        GetIconRect(nIndex, rect);
        rect.InflateRect(1, 1);
        if (bPressed)
            dc.Draw3dRect(&rect, m_crDarkShadow, m_crFace);
        else
            dc.Draw3dRect(&rect, m_crFace, m_crDarkShadow);
    }
}

// Draws the icon dx, dy away from its normal place, directly on the window.
void CGfxOutBarCtrl::DrawAnimatedItem(int dx, int dy, int nIndex)
{
    if (!IsValidItem(nIndex) || nIndex < m_nFirstItem || GetFolderWindow() != nullptr)
        return;
    CRect rect;
    CRect area;
    GetItemRect(nIndex, rect);
    GetItemAreaRect(area);
    // No clip region is set here, so an item that touches or crosses an edge of the item area is
    // left alone rather than drawn over its neighbours.
    if (rect.top <= area.top || rect.bottom >= area.bottom)
        return;
    CImageList* pList = GetFolderImageList(m_nSelFolder, IsSmallIconMode());
    const Item& item = m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)];
    if (pList == nullptr || pList->GetSafeHandle() == nullptr || item.nImage < 0)
        return;
    const CSize icon = GetItemSize(m_nSelFolder, nIndex, kIcon);
    // The same placement as in DrawItem; if the two differed, the icon would jump when the wobble
    // starts.
    const CPoint at = IsSmallIconMode() ? CPoint(rect.left + 2, rect.top + (rect.Height() - icon.cy) / 2)
                                        : CPoint(rect.left + (rect.Width() - icon.cx) / 2, rect.top);
    CClientDC dc(this);
    // Clears a margin around the icon so that the previous step leaves no trace. For a 32-pixel
    // icon it covers at.x - 1 to at.x + 33, while the shifts by -1 to 1 reach from at.x - 1 to
    // at.x + 32.
    dc.FillSolidRect(at.x - 1, at.y - 1, icon.cx + 3, icon.cy + 3, m_crBackground);
    pList->Draw(&dc, item.nImage, CPoint(at.x + dx, at.y + dy), ILD_TRANSPARENT);
}

void CGfxOutBarCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    int nIndex = -1;
    const int nKind = HitTest(point, nIndex);
    if (nKind != OBHT_FOLDER)
        HighlightFolder(-1);
    if (nKind != OBHT_ITEM)
        HighlightItem(-1);
    if (nKind == OBHT_FOLDER)
    {
        HighlightFolder(nIndex);
        // Setting a timer again under the same id restarts it, so repeated moves don't pile up
        // timers. It is needed because no mouse move arrives once the mouse has left the window.
        SetTimer(kHoverTimer, 100, nullptr);
    }
    else if (nKind == OBHT_ITEM)
    {
        HighlightItem(nIndex, false);
        SetTimer(kHoverTimer, 100, nullptr);
    }
    AWnd::OnMouseMove(nFlags, point);
}

void CGfxOutBarCtrl::OnTimer(UINT nIDEvent)
{
    if (nIDEvent == kHoverTimer)
    {
        const DWORD dwPos = ::GetMessagePos();
        // The signed macros matter on a desktop with several monitors, where screen coordinates
        // can be negative.
        CPoint point(GET_X_LPARAM(dwPos), GET_Y_LPARAM(dwPos));
        ScreenToClient(&point);
        CRect client;
        GetClientRect(&client);
        if (!client.PtInRect(point))
        {
            HighlightFolder(-1);
            HighlightItem(-1);
            KillTimer(kHoverTimer);
        }
    }
    else if (nIDEvent == kWobbleTimer && m_nSelItem >= 0)
    {
        // The counter runs from -1 to 10, a cycle of 12 ticks. The icon moves left and down at 0,
        // back at 1, right and down at 2, back at 3, and then rests for the other ticks.
        if (++m_nSelAnimCount > 10)
            m_nSelAnimCount = -1;
        switch (m_nSelAnimCount)
        {
        case 0:
            DrawAnimatedItem(-1, 1, m_nSelItem);
            break;
        case 1:
        case 3:
            DrawAnimatedItem(0, 0, m_nSelItem);
            break;
        case 2:
            DrawAnimatedItem(1, 1, m_nSelItem);
            break;
        default:
            break;
        }
    }
    AWnd::OnTimer(nIDEvent);
}

BOOL CGfxOutBarCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The cursor of a running drag takes precedence over the hand shown above folder buttons.
    if (m_hTrackCursor != nullptr)
    {
        ::SetCursor(m_hTrackCursor);
        return TRUE;
    }
    POINT pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    int nIndex = -1;
    if (pWnd == this && HitTest(CPoint(pt), nIndex) == OBHT_FOLDER && m_hHandCursor != nullptr)
    {
        ::SetCursor(m_hHandCursor);
        return TRUE;
    }
    return AWnd::OnSetCursor(pWnd, nHitTest, message);
}

// ---- Drop marker ----------------------------------------------------------------------------------------

int CGfxOutBarCtrl::GetDropMarkerRect(int nPosition, CRect& rect) const
{
    rect.SetRectEmpty();
    const int nCount = GetItemCount();
    if (nCount == 0 || nPosition < 0)
        return 0;
    CRect area;
    GetItemAreaRect(area);
    CRect item;
    GetItemRect(nPosition < nCount ? nPosition : nCount - 1, item);
    rect.left = area.left + 2;
    rect.right = area.right - 2;
    if (nPosition == 0)
    {
        rect.top = item.top - 2;
        rect.bottom = rect.top + 5;
        return 0;
    }
    if (nPosition >= nCount)
    {
        rect.top = item.bottom + 6;
        rect.bottom = rect.top + 5;
        return 2;
    }
    // Between items the band is 9 rows high. With an item top of 100 it spans 87 to 96, with the
    // line in row 91; small icons move it down by 8, to 95 to 104.
    rect.bottom = item.top - 4;
    rect.top = rect.bottom - 9;
    if (IsSmallIconMode())
        rect.OffsetRect(0, 8);
    return 1;
}

void CGfxOutBarCtrl::DrawDropMarker(int nPosition)
{
    if (nPosition == m_nDropMarker || GetSafeHwnd() == nullptr)
        return;
    if (m_nDropMarker >= 0)
    {
        // The band covers exactly what was drawn for its kind.
        CRect band;
        GetDropMarkerRect(m_nDropMarker, band);
        InvalidateRect(&band, TRUE);
        // The old marker is painted away at once, while the new one is not yet drawn; a later
        // paint would wipe the new one, as OnPaint draws no marker.
        UpdateWindow();
    }
    m_nDropMarker = nPosition;
    if (nPosition < 0)
        return;
    CRect band;
    m_nDropKind = GetDropMarkerRect(nPosition, band);
    if (band.IsRectEmpty())
        return;
    // The line lies in the top row of a first band and in the fifth row of the others, which
    // leaves four rows on each side that has wedges.
    const int y = m_nDropKind == 0 ? band.top : band.top + 4;
    CClientDC dc(this);
    CPen* pOldPen = dc.SelectObject(&m_penBlack);
    dc.MoveTo(band.left, y);
    dc.LineTo(band.right, y);
    const int left[] = {7, 5, 3, 1};
    const int right[] = {6, 4, 2};
    const auto wedges = [&](int nDirection)
    {
        for (int r = 0; r < 4; ++r)
        {
            // The wedges shrink away from the line: 7, 5, 3 and 1 pixels on the left, 6, 4 and 2
            // on the right. LineTo leaves out its end point, so the lengths are exact.
            const int row = y + nDirection * (r + 1);
            dc.MoveTo(band.left, row);
            dc.LineTo(band.left + left[r], row);
            if (r < 3)
            {
                dc.MoveTo(band.right - 1 - right[r], row);
                dc.LineTo(band.right - 1, row);
            }
        }
    };
    // The first position points down, the last points up, and a marker between items points both
    // ways.
    if (m_nDropKind != 2)
        wedges(+1);
    if (m_nDropKind != 0)
        wedges(-1);
    dc.SelectObject(pOldPen);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CSortHeaderCtrl, the header with the sort mark.
#include "Merge/CSortHeaderCtrl.h"

#include "ui/CDC.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"
#include "ui/WinHeader.h"

// Marks a sort column and paints the header items that have become owner-drawn. SetSortColumn
// stores column and direction, switches that item to owner drawing and invalidates the header;
// DrawItem then paints the title and calls DrawSortMark for the column that is current at that
// moment. A column marked earlier stays owner-drawn and is painted without the triangle.
IMPLEMENT_DYNAMIC(CSortHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CSortHeaderCtrl, CHeaderCtrl)
END_MESSAGE_MAP()

int CSortHeaderCtrl::SetSortColumn(int nColumn, BOOL bAscending)
{
    const int nPrevious = m_nSortColumn;
    m_nSortColumn = nColumn;
    m_bAscending = bAscending;
    HDITEM item = {};
    item.mask = HDI_FORMAT;
    // The current format is read first and the flag added to it, so the column keeps its
    // justification, which DrawItem needs.
    if (GetSafeHwnd() && GetItem(nColumn, &item))
    {
        item.fmt |= HDF_OWNERDRAW;
        SetItem(nColumn, &item);
    }
    if (GetSafeHwnd())
        Invalidate();
    return nPrevious;
}

namespace
{
// The raised triangle near the right end of the item's rectangle.
void DrawSortMark(CDC& dc, const RECT& rc, BOOL bAscending)
{
    const int r = rc.right;
    const int b = rc.bottom;
    // A quarter of the height sets the triangle's size. For an item from 0 to 20 high with its
    // right edge at 100, t is 5: the ascending tip is at (90, 5) and the base runs from (95, 14)
    // to (83, 14).
    const int t = (b - rc.top) / 4;
    CPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen* pOld = dc.SelectObject(&light);
    if (bAscending)
    {
        dc.MoveTo(r - 2 * t, t);
        dc.LineTo(r - t, b - t - 1);
        dc.LineTo(r - 3 * t - 2, b - t - 1);
        dc.SelectObject(&shadow);
        dc.MoveTo(r - 3 * t - 1, b - t - 1);
        dc.LineTo(r - 2 * t, t - 1);
    }
    else
    {
        dc.MoveTo(r - t - 1, t);
        dc.LineTo(r - 2 * t - 1, b - t);
        dc.SelectObject(&shadow);
        dc.MoveTo(r - 2 * t - 2, b - t);
        dc.LineTo(r - 3 * t - 1, t);
        dc.LineTo(r - t - 1, t);
    }
    // Both pens are locals, so the old pen goes back in before they are destroyed; a pen still
    // selected could not be deleted properly.
    dc.SelectObject(pOld);
}
} // namespace

void CSortHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct)
        return;
    CDC dc;
    if (!dc.Attach(lpDrawItemStruct->hDC))
        return;
    // The device context is lent by the caller: its state is saved here and restored at the end,
    // and Detach keeps the CDC destructor from deleting the handle.
    const int saved = dc.SaveDC();
    CRect rc(lpDrawItemStruct->rcItem);
    dc.IntersectClipRect(&rc);
    dc.FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
    const int margin = 2 * dc.GetTextExtent(" ", 1).cx;

    char text[256] = {};
    HDITEM item = {};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = text;
    // One less than the array, so the last zero byte remains as terminator even for a title that
    // fills the buffer.
    item.cchTextMax = 255;
    const int nColumn = static_cast<int>(lpDrawItemStruct->itemID);
    GetItem(nColumn, &item);
    UINT format = DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER;
    if ((item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
        format |= DT_CENTER;
    else if ((item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
        format |= DT_RIGHT;
    else
        format |= DT_LEFT;

    CRect textRect = rc;
    // A pressed item has its text moved right by one; the top moves by two because vertical
    // centring halves the shift.
    if (lpDrawItemStruct->itemState == ODS_SELECTED)
    {
        textRect.left += 1;
        textRect.right += 1;
        textRect.top += 2;
    }
    const bool bSorted = nColumn == m_nSortColumn;
    // Keeps the title clear of the triangle. With a margin of 8, an item 100 wide leaves the text
    // 8 to 68: 24 go to the mark and 8 to the margin on either side.
    if (bSorted)
        textRect.right -= 3 * margin;
    textRect.DeflateRect(margin, 0);
    if (!textRect.IsRectEmpty())
        dc.DrawText(text, -1, &textRect, format);
    if (bSorted)
        DrawSortMark(dc, rc, m_bAscending);

    dc.RestoreDC(saved);
    dc.Detach();
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl's scroll bars and scrolling: ranges from the virtual size less the fixed
// strips, line, page, thumb and end scrolling of both bars, moving the shown pixels and
// repainting only the strip that scrolled in, telling the owner view which row came to the top,
// and bringing a cell into view (see CGridCtrl.h). Positions are pixels, kept exactly in an int
// for any row count the grid can hold.
#include "GridCtrl/CGridCtrl.h"

#include "GridCtrl/TitleTip.h"

#include "GridCtrl/AGridOwnerView.h"

#include <algorithm>

// ---- Scroll bars ----

int CGridCtrl::GetScrollPos32(int nBar, BOOL bGetTrackPos)
{
    if (GetSafeHwnd() == nullptr)
        return 0;
    // The bar is asked through SCROLLINFO because its positions are full 32-bit values, while the
    // position carried by a scroll message has 16 bits. The track position is the live place of
    // the thumb during a drag. With no window or on failure the result is 0, the unscrolled state.
    SCROLLINFO si = {};
    si.cbSize = sizeof(SCROLLINFO);
    si.fMask = bGetTrackPos ? SIF_TRACKPOS : SIF_POS;
    if (!GetScrollInfo(nBar, &si, si.fMask))
        return 0;
    return bGetTrackPos ? si.nTrackPos : si.nPos;
}

// Windows limits the stored position to the last one the range and page allow, so a caller that
// must know whether the bar moved has to read it back.
BOOL CGridCtrl::SetScrollPos32(int nBar, int nPos, BOOL bRedraw)
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    SCROLLINFO si = {};
    si.cbSize = sizeof(SCROLLINFO);
    si.fMask = SIF_POS;
    si.nPos = nPos;
    return SetScrollInfo(nBar, &si, bRedraw);
}

void CGridCtrl::ResetScrollBars()
{
    if (!m_bAllowDraw || GetSafeHwnd() == nullptr)
        return;
    CRect rect;
    GetClientRect(&rect);
    const int nFixedColWidth = GetFixedColumnWidth();
    const int nFixedRowHeight = GetFixedRowHeight();
    rect.left += nFixedColWidth;
    rect.top += nFixedRowHeight;
    // With no room beside or below the fixed strips, the bars and both maximums keep their
    // previous values.
    if (rect.left >= rect.right || rect.top >= rect.bottom)
        return;

    const long long nVisibleWidth = rect.right - nFixedColWidth;
    const long long nVisibleHeight = rect.bottom - nFixedRowHeight;
    const long long nVirtualWidth = static_cast<long long>(GetVirtualWidth()) - nFixedColWidth;
    const long long nVirtualHeight = static_cast<long long>(GetVirtualHeight()) - nFixedRowHeight;

    SCROLLINFO si = {};
    si.cbSize = sizeof(SCROLLINFO);
    // The pages are set without redrawing; the range calls further down redraw the bars once both
    // values are in place.
    si.fMask = SIF_PAGE;
    si.nPage = static_cast<UINT>(nVisibleWidth);
    SetScrollInfo(SB_HORZ, &si, FALSE);
    si.nPage = static_cast<UINT>(nVisibleHeight);
    SetScrollInfo(SB_VERT, &si, FALSE);

    // The range is inclusive, hence the - 1. For 1000 virtual and 300 visible pixels the maximum
    // is 999, and with a page of 300 the last reachable position is 999 - 300 + 1 = 700, which
    // shows the final 300 pixels. When everything fits, the range 0 to 0 hides the bar.
    m_nVScrollMax = nVisibleHeight < nVirtualHeight ? static_cast<int>(nVirtualHeight - 1) : 0;
    m_nHScrollMax = nVisibleWidth < nVirtualWidth ? static_cast<int>(nVirtualWidth - 1) : 0;
    SetScrollRange(SB_VERT, 0, m_nVScrollMax, TRUE);
    SetScrollRange(SB_HORZ, 0, m_nHScrollMax, TRUE);
}

// ---- Scrolling ----

void CGridCtrl::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    if (GetFocus() != this)
        SetFocus(); // ends an in-place edit
    if (m_pTitleTip != nullptr)
        m_pTitleTip->Hide();
    // Position and top cell are taken before anything moves; the cases below compare against them
    // to see what changed.
    const int scrollPos = GetScrollPos32(SB_VERT);
    const AGridCellId idTopLeft = GetTopLeftNonFixedCell();
    const int nFixedRowHeight = GetFixedRowHeight();
    CRect rect;
    GetClientRect(&rect);
    auto tellOwner = [this](int nTopRow)
    {
        if (m_bNotifyOwnerOnScroll && m_pOwnerView != nullptr)
            m_pOwnerView->OnGridScroll(nTopRow, m_nRows, FALSE);
    };

    switch (nSBCode)
    {
    case SB_LINEDOWN:
        if (scrollPos < m_nVScrollMax)
        {
            int row = idTopLeft.row;
            int yScroll = GetRowHeight(row);
            // Rows of height 0 are passed over, since a step of 0 would leave the grid where it
            // is. If the top two rows are hidden and the third is 18 high, the step is 18.
            while (yScroll == 0 && row < m_nRows - 1)
                yScroll = GetRowHeight(++row);
            SetScrollPos32(SB_VERT, scrollPos + yScroll);
            // The position can be at its end while still below m_nVScrollMax, because the page is
            // part of the range. Scrolling the pixels then would put them out of step with the
            // bar.
            if (GetScrollPos32(SB_VERT) == scrollPos)
                break; // nothing moved
            // The source area leaves out the row that goes away, so the fixed rows stay untouched.
            // With a fixed height of 20 and a step of 18, pixels from 38 down move to 20, and the
            // bottom 18 are repainted.
            rect.top = nFixedRowHeight + yScroll;
            ScrollWindow(0, -yScroll, rect);
            tellOwner(idTopLeft.row);
            rect.top = rect.bottom - yScroll;
            InvalidateRect(rect);
        }
        break;
    case SB_LINEUP:
        if (scrollPos > 0 && idTopLeft.row > m_nFixedRows)
        {
            // The step is the height of the row that comes back in. The shown rows move down by
            // it, and the gap below the fixed rows is repainted.
            const int yScroll = GetRowHeight(idTopLeft.row - 1);
            SetScrollPos32(SB_VERT, std::max(0, scrollPos - yScroll));
            rect.top = nFixedRowHeight;
            ScrollWindow(0, yScroll, rect);
            rect.bottom = rect.top + yScroll;
            InvalidateRect(rect);
        }
        break;
    case SB_PAGEDOWN:
        if (scrollPos < m_nVScrollMax)
        {
            // The top is moved below the fixed rows first, so that rect.Height() is the height of
            // the scrolling area and a page does not include the fixed rows.
            rect.top = nFixedRowHeight;
            SetScrollPos32(SB_VERT, std::min(m_nVScrollMax, scrollPos + rect.Height()));
            tellOwner(idTopLeft.row);
            InvalidateRect(rect);
        }
        break;
    case SB_PAGEUP:
        if (scrollPos > 0)
        {
            rect.top = nFixedRowHeight;
            SetScrollPos32(SB_VERT, std::max(0, scrollPos - rect.Height()));
            InvalidateRect(rect);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
    {
        SetScrollPos32(SB_VERT, GetScrollPos32(SB_VERT, TRUE));
        const AGridCellId idNewTopLeft = GetTopLeftNonFixedCell();
        // Drawing starts at whole rows, so a thumb move that keeps the same top row shows the same
        // picture and needs no repaint.
        if (idNewTopLeft != idTopLeft)
        {
            tellOwner(idNewTopLeft.row);
            rect.top = nFixedRowHeight;
            InvalidateRect(rect);
        }
        break;
    }
    case SB_TOP:
        if (scrollPos > 0)
        {
            SetScrollPos32(SB_VERT, 0);
            Invalidate();
        }
        break;
    case SB_BOTTOM:
        if (scrollPos < m_nVScrollMax)
        {
            // This lies beyond the last reachable position; Windows brings it back to the one that
            // shows the end of the rows.
            SetScrollPos32(SB_VERT, m_nVScrollMax);
            if (m_bNotifyOwnerOnScroll && m_pOwnerView != nullptr)
                m_pOwnerView->OnGridScroll(0, 0, TRUE);
            Invalidate();
        }
        break;
    default:
        break;
    }
}

// The horizontal counterpart of OnVScroll: a line step is the width of one column, and the fixed
// columns stay in place while the rest moves.
void CGridCtrl::OnHScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    if (GetFocus() != this)
        SetFocus();
    if (m_pTitleTip != nullptr)
        m_pTitleTip->Hide();
    const int scrollPos = GetScrollPos32(SB_HORZ);
    const AGridCellId idTopLeft = GetTopLeftNonFixedCell();
    const int nFixedColWidth = GetFixedColumnWidth();
    CRect rect;
    GetClientRect(&rect);

    switch (nSBCode)
    {
    case SB_LINERIGHT:
        if (scrollPos < m_nHScrollMax)
        {
            const int xScroll = GetColumnWidth(idTopLeft.col);
            SetScrollPos32(SB_HORZ, scrollPos + xScroll);
            // As in the vertical case, an unchanged position means the end was reached, and the
            // pixels must stay put.
            if (GetScrollPos32(SB_HORZ) == scrollPos)
                break;
            rect.left = nFixedColWidth + xScroll;
            ScrollWindow(-xScroll, 0, rect);
            rect.left = rect.right - xScroll;
            InvalidateRect(rect);
        }
        break;
    case SB_LINELEFT:
        if (scrollPos > 0 && idTopLeft.col > m_nFixedCols)
        {
            const int xScroll = GetColumnWidth(idTopLeft.col - 1);
            SetScrollPos32(SB_HORZ, std::max(0, scrollPos - xScroll));
            rect.left = nFixedColWidth;
            ScrollWindow(xScroll, 0, rect);
            rect.right = rect.left + xScroll;
            InvalidateRect(rect);
        }
        break;
    case SB_PAGERIGHT:
        if (scrollPos < m_nHScrollMax)
        {
            // Set before the page step is worked out, so that rect.Width() leaves out the fixed
            // columns.
            rect.left = nFixedColWidth;
            SetScrollPos32(SB_HORZ, std::min(m_nHScrollMax, scrollPos + rect.Width()));
            InvalidateRect(rect);
        }
        break;
    case SB_PAGELEFT:
        if (scrollPos > 0)
        {
            rect.left = nFixedColWidth;
            SetScrollPos32(SB_HORZ, std::max(0, scrollPos - rect.Width()));
            InvalidateRect(rect);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
    {
        SetScrollPos32(SB_HORZ, GetScrollPos32(SB_HORZ, TRUE));
        if (GetTopLeftNonFixedCell() != idTopLeft)
        {
            // A sideways move passes the current cell's row, where the vertical handler passes a
            // top row.
            if (m_bNotifyOwnerOnScroll && m_pOwnerView != nullptr)
                m_pOwnerView->OnGridScroll(m_idCurrentCell.row, m_nRows, FALSE);
            rect.left = nFixedColWidth;
            InvalidateRect(rect);
        }
        break;
    }
    case SB_LEFT:
        if (scrollPos > 0)
        {
            SetScrollPos32(SB_HORZ, 0);
            Invalidate();
        }
        break;
    case SB_RIGHT:
        if (scrollPos < m_nHScrollMax)
        {
            SetScrollPos32(SB_HORZ, m_nHScrollMax);
            Invalidate();
        }
        break;
    default:
        break;
    }
}

// Scrolls by sending itself line messages, so positions, pixels and owner notices go through
// OnHScroll and OnVScroll. Those also take the focus and hide the title tip, but just when a step
// is needed.
void CGridCtrl::EnsureVisible(int nRow, int nCol)
{
    if (GetSafeHwnd() == nullptr)
        return;
    const AGridCellRange visible = GetVisibleNonFixedCellRange();
    // The step counts come from the range before any scrolling, and a negative count means no
    // steps that way. With rows 10 to 30 shown and row 33 wanted, down is 3 and up is -23. Steps
    // beyond either end do nothing in the handlers.
    int right = nCol - visible.maxCol;
    int left = visible.minCol - nCol;
    int down = nRow - visible.maxRow;
    int up = visible.minRow - nRow;
    while (right-- > 0)
        SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    while (left-- > 0)
        SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    while (down-- > 0)
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    while (up-- > 0)
        SendMessage(WM_VSCROLL, SB_LINEUP, 0);

    // A cell only partly shown at the right or bottom edge comes fully into view.
    CRect rectCell;
    // Read after the steps above, because the cell's place depends on the new scroll positions.
    if (!GetCellRect(nRow, nCol, &rectCell))
        return;
    CRect rectWindow;
    GetClientRect(&rectWindow);
    if (rectCell.right > rectWindow.right)
        SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    if (rectCell.bottom > rectWindow.bottom)
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl's mouse: cursor shapes, the wheel, selecting with the mouse, resizing
// rows and columns by their borders (double click fits them), header clicks that sort, moving a
// column by dragging its header, starting edits with the mouse and the title tip of clipped
// cells (see CGridCtrl.h). The mouse mode (eMouseModes) says what the left button is doing.
#include "GridCtrl/CGridCtrl.h"

#include "Services/AChildFrameServices.h"
#include "GridCtrl/AGridOwnerView.h"
#include "GridCtrl/TitleTip.h"

#include "DBUtilities/Base/AUtilBase.h"

#include "ui/CClientDC.h"
#include "ui/CResourceManager.h"
#include "ui/WindowFunctions.h"
#include "ui/WinUser.h"

#include <algorithm>

namespace
{
// The cursor shown while a column is moved.
constexpr UINT kColumnMoveCursor = 366;
// "You can not close the document during scrolling operation."
constexpr UINT kScrollingCloseLock = 1681;
} // namespace

void CGridCtrl::SetMouseCursor(LPCTSTR lpszStandardID)
{
    AUtilBase().SetCursor(lpszStandardID);
}

BOOL CGridCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT)
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    // Sizing has no case because OnLButtonDown captures the mouse first, and Windows sends no
    // WM_SETCURSOR while the mouse is captured.
    switch (m_MouseMode)
    {
    case MOUSE_OVER_ROW_DIVIDE:
        SetMouseCursor(IDC_SIZENS);
        break;
    case MOUSE_OVER_COL_DIVIDE:
        SetMouseCursor(IDC_SIZEWE);
        break;
    case MOUSE_DRAGGING:
        break;
    case MOUSE_COL_DRAGGING:
        AUtilBase().SetResourceCursor(kColumnMoveCursor);
        break;
    default:
        SetMouseCursor(IDC_ARROW);
        break;
    }
    // TRUE ends the handling; otherwise the default processing would put the window class's cursor
    // back.
    return TRUE;
}

BOOL CGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // The frame may not close while the rows scroll (the owner view fetches as they come).
    auto* pFrame = dynamic_cast<AChildFrameServices*>(GetParentFrame());
    if (pFrame != nullptr)
        pFrame->SetCloseLockMessage(kScrollingCloseLock);
    // The value -1 is the Windows setting for scrolling one screen per notch, not a number of
    // rows.
    if (m_nRowsPerWheelNotch == static_cast<UINT>(-1))
    {
        const int nPages = zDelta / 120;
        for (int i = 0; i < std::abs(nPages); ++i)
            SendMessage(WM_VSCROLL, nPages > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    }
    else
    {
        // 120 is one notch. Multiplying before dividing lets finer wheels work: half a notch (60)
        // at 3 rows per notch gives 60 * 3 / 120 = 1 row. A positive delta, turning away from the
        // user, scrolls up.
        const int nLines = zDelta * static_cast<int>(m_nRowsPerWheelNotch) / 120;
        for (int i = 0; i < std::abs(nLines); ++i)
            SendMessage(WM_VSCROLL, nLines > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    }
    if (pFrame != nullptr && ::IsWindow(pFrame->GetSafeHwnd()))
        pFrame->SetCloseLockMessage(0);
    return CWnd::OnMouseWheel(nFlags, zDelta, pt);
}

LRESULT CGridCtrl::OnMouseLeave(WPARAM, LPARAM)
{
    if (m_pOwnerView != nullptr)
        return m_pOwnerView->OnGridMouseLeave();
    return 0;
}

BOOL CGridCtrl::MouseOverRowResizeArea(CPoint point)
{
    if (point.x >= GetFixedColumnWidth())
        return FALSE;
    const AGridCellId idCurrentCell = GetCellFromPt(point);
    CPoint start;
    if (!GetCellOrigin(idCurrentCell, &start))
        return FALSE;
    const int endy = start.y + GetRowHeight(idCurrentCell.row);
    // Both ends of a row count, except the top of row 0, which has no row above. With a range of
    // 3, a row from y 60 to 80 answers up to 63 and from 77. A hit at the top means the border of
    // the row before, and callers have to step back one row themselves.
    return (point.y - start.y <= m_nResizeCaptureRange && idCurrentCell.row != 0) ||
           endy - point.y <= m_nResizeCaptureRange;
}

BOOL CGridCtrl::MouseOverColumnResizeArea(CPoint point)
{
    if (point.y >= GetFixedRowHeight())
        return FALSE;
    const AGridCellId idCurrentCell = GetCellFromPt(point);
    CPoint start;
    if (!GetCellOrigin(idCurrentCell, &start))
        return FALSE;
    const int endx = start.x + GetColumnWidth(idCurrentCell.col);
    // The same rule sideways: the left edge of column 0 does not count, and a hit near another
    // column's left edge means the column before it.
    return (point.x - start.x <= m_nResizeCaptureRange && idCurrentCell.col != 0) ||
           endx - point.x <= m_nResizeCaptureRange;
}

void CGridCtrl::InvertTrackingLine(BOOL bColumn, int nPos)
{
    CRect rect;
    GetClientRect(&rect);
    // Inverting the same strip twice restores it, so each line must be drawn once more at the same
    // place to remove it. ButtonMove and OnLButtonUp use m_LastMousePoint for that.
    CClientDC dc(this);
    if (bColumn)
        dc.InvertRect(CRect(nPos, rect.top, nPos + 2, rect.bottom));
    else
        dc.InvertRect(CRect(rect.left, nPos, rect.right, nPos + 2));
}

void CGridCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    m_CurrentMousePoint = point;
    CRect rect;
    GetClientRect(&rect);
    // Moves outside the client area are ignored except while dragging; selections that leave the
    // grid are carried on by OnTimer.
    if (m_MouseMode != MOUSE_DRAGGING && !rect.PtInRect(point))
        return;
    if ((nFlags & MK_LBUTTON) == 0)
        HoverMove(point);
    else if (IsValid(m_LeftClickDownCell))
    {
        if (!ButtonMove(point))
            return;
        if (m_pOwnerView != nullptr)
        {
            // Ask for WM_MOUSELEAVE, which the owner view hears of too.
            TRACKMOUSEEVENT tme = {};
            // Windows drops this request once it has sent WM_MOUSELEAVE, so it is made again with
            // each move.
            tme.cbSize = sizeof tme;
            tme.dwFlags = TME_LEAVE;
            tme.hwndTrack = GetSafeHwnd();
            ::TrackMouseEvent(&tme);
            m_pOwnerView->OnGridMouseMove(nFlags, point);
        }
    }
    // Must come after ButtonMove, which needs the old point to remove the tracking line it drew
    // last.
    m_LastMousePoint = point;
}

// Handles moves without the left button. The mode it leaves tells OnLButtonDown and
// OnLButtonDblClk whether the pointer is on a border; where both kinds of border match, the column
// wins. The cursor is set only when the mode changes.
void CGridCtrl::HoverMove(CPoint point)
{
    if (m_bAllowColumnResize && MouseOverColumnResizeArea(point))
    {
        if (m_MouseMode != MOUSE_OVER_COL_DIVIDE)
        {
            SetMouseCursor(IDC_SIZEWE);
            m_MouseMode = MOUSE_OVER_COL_DIVIDE;
        }
    }
    else if (m_bAllowRowResize && MouseOverRowResizeArea(point))
    {
        if (m_MouseMode != MOUSE_OVER_ROW_DIVIDE)
        {
            SetMouseCursor(IDC_SIZENS);
            m_MouseMode = MOUSE_OVER_ROW_DIVIDE;
        }
    }
    else if (m_MouseMode != MOUSE_NOTHING)
    {
        SetMouseCursor(IDC_ARROW);
        m_MouseMode = MOUSE_NOTHING;
    }

    if (m_MouseMode == MOUSE_NOTHING && m_bTitleTips && m_pTitleTip != nullptr)
    {
        const AGridCellId idCurrentCell = GetCellFromPt(point);
        CRect textRect;
        CRect cellRect;
        if (GetTextRect(idCurrentCell.row, idCurrentCell.col, &textRect) &&
            GetCellRect(idCurrentCell.row, idCurrentCell.col, &cellRect))
            m_pTitleTip->Show(textRect, GetItemText(idCurrentCell.row, idCurrentCell.col), 0, &cellRect,
                              GetItemFont(idCurrentCell.row, idCurrentCell.col));
    }
}

BOOL CGridCtrl::ButtonMove(CPoint point)
{
    // With drag and drop allowed, moving on from a header click drags the column instead of
    // selecting more columns, unless the pointer is on a column border.
    if (m_MouseMode == MOUSE_SELECT_COL && m_bAllowDragAndDrop &&
        !(m_bAllowColumnResize && MouseOverColumnResizeArea(point)))
        m_MouseMode = MOUSE_COL_DRAGGING;

    switch (m_MouseMode)
    {
    case MOUSE_SELECT_ALL:
        break;
    case MOUSE_SELECT_COL:
    case MOUSE_SELECT_ROW:
    case MOUSE_SELECT_CELLS:
    {
        const AGridCellId idCurrentCell = GetCellFromPt(point);
        // FALSE tells OnMouseMove to stop, so the owner view is not told and the last point is
        // kept.
        if (!IsValid(idCurrentCell))
            return FALSE;
        // Moves within the focus cell change nothing, so the selection is not rebuilt for them.
        if (idCurrentCell != m_idCurrentCell)
        {
            OnSelecting(idCurrentCell);
            // The focus never goes into the fixed rows or columns here, though the selection step
            // above still gets such a cell.
            if (idCurrentCell.row >= m_nFixedRows && idCurrentCell.col >= m_nFixedCols)
                SetFocusCell(idCurrentCell);
        }
        break;
    }
    case MOUSE_SIZING_ROW:
        InvertTrackingLine(FALSE, m_LastMousePoint.y);
        InvertTrackingLine(FALSE, point.y);
        break;
    case MOUSE_SIZING_COL:
        InvertTrackingLine(TRUE, m_LastMousePoint.x);
        InvertTrackingLine(TRUE, point.x);
        break;
    case MOUSE_PREPARE_DRAG:
    case MOUSE_PREPARE_COL_DRAG:
        OnBeginDrag();
        break;
    case MOUSE_COL_DRAGGING:
        // Tells OnLButtonUp that a column was really dragged and has to be moved; a plain click on
        // the header never sets it.
        m_bColumnDragActive = TRUE;
        OnDragColumn(point.x, point.y);
        break;
    default:
        break;
    }
    return TRUE;
}

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Asked before SetFocus, which would make the answer always yes. A click that only brings the
    // focus to the grid therefore starts no drag.
    const BOOL bHadFocus = GetFocus() == this;
    m_LeftClickDownPoint = point;
    m_LeftClickDownCell = GetCellFromPt(point);
    if (!IsValid(m_LeftClickDownCell))
        return;

    // Shift extends from the focus cell. It has to be read here, before the focus moves to the
    // clicked cell.
    m_SelectionStartCell = (nFlags & MK_SHIFT) != 0 ? m_idCurrentCell : m_LeftClickDownCell;
    SetFocus();

    if (m_LeftClickDownCell == m_idCurrentCell)
    {
        // A click on the focus cell opens the editor only when the button comes up, in
        // OnLButtonUp.
        m_MouseMode = MOUSE_PREPARE_EDIT;
        return;
    }
    if (m_MouseMode != MOUSE_OVER_COL_DIVIDE && m_MouseMode != MOUSE_OVER_ROW_DIVIDE)
    {
        // Dropping the focus first makes the second call count even when the cell is the same.
        // With one fixed row and the focus in (1, 3), a click on header (0, 3) leads to (1, 3)
        // again, and without this step no notification would be sent.
        SetFocusCell(-1, -1);
        SetFocusCell(std::max(m_LeftClickDownCell.row, m_nFixedRows),
                     std::max(m_LeftClickDownCell.col, m_nFixedCols));
    }

    if (m_bAllowDragAndDrop && bHadFocus)
    {
        if (IsCellSelected(m_LeftClickDownCell.row, m_LeftClickDownCell.col))
        {
            m_MouseMode = MOUSE_PREPARE_DRAG;
            return;
        }
        // Unlike the case above this does not return: the header click is still handled below, and
        // only a following move starts the drag.
        if (m_LeftClickDownCell.row == 0 && !(m_bAllowColumnResize && MouseOverColumnResizeArea(point)))
            m_MouseMode = MOUSE_PREPARE_COL_DRAG;
    }

    SetCapture();

    // The border is tested again because OnLButtonUp resets the mode, and a second press may come
    // without a move in between.
    if (m_MouseMode == MOUSE_NOTHING)
    {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point))
        {
            SetMouseCursor(IDC_SIZEWE);
            m_MouseMode = MOUSE_OVER_COL_DIVIDE;
        }
        else if (m_bAllowRowResize && MouseOverRowResizeArea(point))
        {
            SetMouseCursor(IDC_SIZENS);
            m_MouseMode = MOUSE_OVER_ROW_DIVIDE;
        }
    }

    if (m_MouseMode == MOUSE_OVER_COL_DIVIDE)
    {
        m_MouseMode = MOUSE_SIZING_COL;
        CPoint start;
        if (!GetCellOrigin(0, m_LeftClickDownCell.col, &start))
            return;
        InvertTrackingLine(TRUE, point.x);
        // With a range of 3 and column 4 starting at x 200, a press at 202 resizes column 3. The
        // cell is changed itself, because OnLButtonUp takes the column to resize from it.
        if (point.x - start.x <= m_nResizeCaptureRange)
        {
            // The border belongs to the column on the left.
            --m_LeftClickDownCell.col;
            if (!GetCellOrigin(0, m_LeftClickDownCell.col, &start))
                return;
        }
    }
    else if (m_MouseMode == MOUSE_OVER_ROW_DIVIDE)
    {
        m_MouseMode = MOUSE_SIZING_ROW;
        CPoint start;
        if (!GetCellOrigin(m_LeftClickDownCell, &start))
            return;
        InvertTrackingLine(FALSE, point.y);
        if (point.y - start.y <= m_nResizeCaptureRange)
        {
            --m_LeftClickDownCell.row;
            if (!GetCellOrigin(m_LeftClickDownCell, &start))
                return;
        }
    }
    else
    {
        m_PrevSelectedCellMap.clear();
        // With Ctrl the present selection is set aside, and SetSelectedRange adds it to the new
        // block at each step of the gesture.
        if ((nFlags & MK_CONTROL) != 0)
            m_PrevSelectedCellMap = m_SelectedCellMap;
        // Rows are tested first, so a click in the top left corner counts as a click on a fixed
        // row.
        if (m_LeftClickDownCell.row < m_nFixedRows)
            OnFixedRowClick(m_LeftClickDownCell);
        else if (m_LeftClickDownCell.col < m_nFixedCols)
            OnFixedColumnClick(m_LeftClickDownCell);
        else
        {
            m_MouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
            OnSelecting(m_LeftClickDownCell);
        }
        // Only selecting needs auto-scroll. The timer ends in OnLButtonUp or when the capture is
        // lost.
        m_nTimerID = SetTimer(GRID_AUTOSCROLL_TIMER, m_nTimerInterval, nullptr);
    }
    m_LastMousePoint = point;
}

void CGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bColumnDragActive)
    {
        m_bColumnDragActive = FALSE;
        m_bFirstColumnDragMove = TRUE;
        m_rectMovedHeader.SetRectEmpty();
        Invalidate();
        MoveDraggedColumn();
    }
    m_bFirstColumnDragMove = TRUE;
    CWnd::OnLButtonUp(nFlags, point);
    if (GetCapture() == this)
    {
        // This makes Windows send WM_CAPTURECHANGED, whose handler may already have stopped the
        // timer; hence the test for 0.
        ReleaseCapture();
        if (m_nTimerID != 0)
        {
            KillTimer(m_nTimerID);
            m_nTimerID = 0;
        }
    }

    switch (m_MouseMode)
    {
    case MOUSE_PREPARE_EDIT:
        EditCell(m_idCurrentCell.row, m_idCurrentCell.col, VK_LBUTTON);
        break;
    case MOUSE_PREPARE_DRAG:
        // The press was on a selected cell but no move followed, so no drag began and the click
        // just clears the selection and the focus.
        ResetSelectedRange();
        break;
    case MOUSE_SIZING_COL:
    {
        // The line goes away before the columns change, while the pixels under it are still those
        // it was drawn over.
        InvertTrackingLine(TRUE, m_LastMousePoint.x);
        CPoint start;
        // A press and release at the same point is a click on the border and keeps the width.
        // Otherwise the width is the distance from the column's left edge: start 200, release 260,
        // width 60.
        if (m_LeftClickDownPoint != point && GetCellOrigin(0, m_LeftClickDownCell.col, &start))
        {
            // The pointer is not confined to the grid here: a release left of the column's left
            // edge gives it no width rather than a negative one.
            SetColumnWidth(m_LeftClickDownCell.col, std::max(0L, static_cast<long>(point.x - start.x)));
            ResetScrollBars();
            Invalidate();
        }
        break;
    }
    case MOUSE_SIZING_ROW:
    {
        InvertTrackingLine(FALSE, m_LastMousePoint.y);
        CPoint start;
        if (m_LeftClickDownPoint != point && GetCellOrigin(m_LeftClickDownCell, &start))
        {
            SetRowHeight(m_LeftClickDownCell.row, std::max(0L, static_cast<long>(point.y - start.y)));
            ResetScrollBars();
            Invalidate();
        }
        break;
    }
    default:
        break;
    }

    // Reset only after the switch, which still needs the mode.
    m_MouseMode = MOUSE_NOTHING;
    SetMouseCursor(IDC_ARROW);
    CWnd* pOwner = GetOwner();
    // Posted, so the owner handles the click after this method is done. The notification code in
    // the high word is 0.
    if (IsValid(m_LeftClickDownCell) && pOwner != nullptr && ::IsWindow(pOwner->GetSafeHwnd()))
        pOwner->PostMessage(WM_COMMAND, MAKELONG(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Windows sends this message in place of the second button press, so m_LeftClickDownCell is
    // still the cell of the first click, and the mode is the one left since its release.
    if (m_MouseMode == MOUSE_OVER_COL_DIVIDE)
    {
        AGridCellId cell = GetCellFromPt(point);
        CPoint start;
        if (!GetCellOrigin(0, cell.col, &start))
            return;
        // Near the left edge the border belongs to the column before, as when resizing.
        if (point.x - start.x <= m_nResizeCaptureRange)
            --cell.col;
        AutoSizeColumn(cell.col);
        ResetScrollBars();
        Invalidate();
    }
    else if (m_MouseMode == MOUSE_OVER_ROW_DIVIDE)
    {
        AGridCellId cell = GetCellFromPt(point);
        CPoint start;
        if (!GetCellOrigin(cell, &start))
            return;
        if (point.y - start.y <= m_nResizeCaptureRange)
            --cell.row;
        AutoSizeRow(cell.row);
        ResetScrollBars();
        Invalidate();
    }
    else if (m_MouseMode == MOUSE_NOTHING)
    {
        if (IsValid(m_LeftClickDownCell) && m_LeftClickDownCell.row >= m_nFixedRows &&
            m_LeftClickDownCell.col >= m_nFixedCols)
            EditCell(m_idCurrentCell.row, m_idCurrentCell.col, VK_LBUTTON);
        else if (m_LeftClickDownCell.row == 1 && m_bAutoFilter)
        {
            // The filter cell's text is saved before the editor opens and can change it.
            m_strFilterCellText = GetItemText(1, m_LeftClickDownCell.col);
            EditCell(1, m_idCurrentCell.col, VK_LBUTTON);
        }
        else if (m_bListMode)
        {
            const AGridCellId cell = GetCellFromPt(point);
            if (!IsValid(cell))
                return;
            if (cell.row >= m_nFixedRows && cell.col < m_nFixedCols)
                EditCell(cell.row, cell.col, VK_LBUTTON);
        }
        else
        {
            // A double click on a header sorts by its column.
            m_bListMode = TRUE;
            OnFixedRowClick(m_LeftClickDownCell);
            m_bListMode = FALSE;
        }
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CGridCtrl::OnRButtonDown(UINT /*nFlags*/, CPoint point)
{
    m_RightClickPoint = point;
}

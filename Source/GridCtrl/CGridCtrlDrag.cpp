// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl's drag and drop: dragging the selected cells' text out, taking text
// dropped on an editable cell (CGridDropTarget hands the callbacks over), and the feedback while
// a column is moved by its header (see CGridCtrl.h).
#include "GridCtrl/CGridCtrl.h"

#include "ui/COleDataObject.h"
#include "ui/COleDataSource.h"
#include "ui/WinClipboard.h"
#include "ui/WinUser.h"

void CGridCtrl::OnBeginDrag()
{
    if (!m_bAllowDragAndDrop)
        return;
    COleDataSource* pSource = CopyTextFromGrid();
    if (pSource == nullptr)
    {
        m_MouseMode = MOUSE_COL_DRAGGING;
        return;
    }
    const AGridCellRange range = GetSelectedCellRange();
    SendMessageToParent(range.minRow, range.minCol, GVN_BEGINDRAG);
    m_MouseMode = MOUSE_DRAGGING;
    const DROPEFFECT dropEffect = pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
    if ((dropEffect & DROPEFFECT_MOVE) != 0)
        CutSelectedText();
    delete pSource;
}

DROPEFFECT CGridCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!m_bAllowDragAndDrop || !pDataObject->IsDataAvailable(CF_TEXT))
        return DROPEFFECT_NONE;
    m_LastDragOverCell = GetCellFromPt(point, FALSE);
    if (!IsValid(m_LastDragOverCell) || !IsCellEditable(m_LastDragOverCell.row, m_LastDragOverCell.col))
        return DROPEFFECT_NONE;
    SetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col,
                 GetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col) | GVIS_DROPHILITED);
    RedrawCell(m_LastDragOverCell);
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DROPEFFECT CGridCtrl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!m_bAllowDragAndDrop || !IsEditable() || !pDataObject->IsDataAvailable(CF_TEXT))
        return DROPEFFECT_NONE;
    const AGridCellId cell = GetCellFromPt(point, FALSE);
    if (!IsValid(cell))
    {
        OnDragLeave();
        m_LastDragOverCell = AGridCellId(-1, -1);
        return DROPEFFECT_NONE;
    }
    if (!IsCellEditable(cell.row, cell.col))
        return DROPEFFECT_NONE;
    if (cell != m_LastDragOverCell)
    {
        if (IsValid(m_LastDragOverCell))
        {
            SetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col,
                         GetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col) & ~GVIS_DROPHILITED);
            RedrawCell(m_LastDragOverCell);
        }
        m_LastDragOverCell = cell;
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_DROPHILITED);
        RedrawCell(cell);
    }
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CGridCtrl::OnDragLeave()
{
    if (IsValid(m_LastDragOverCell))
    {
        SetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col,
                     GetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col) & ~GVIS_DROPHILITED);
        RedrawCell(m_LastDragOverCell);
    }
}

BOOL CGridCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT /*dropEffect*/, CPoint /*point*/)
{
    if (!m_bAllowDragAndDrop || !IsValid(m_LastDragOverCell) ||
        !IsCellEditable(m_LastDragOverCell.row, m_LastDragOverCell.col))
        return FALSE;
    m_MouseMode = MOUSE_NOTHING;
    OnDragLeave();
    return PasteTextToGrid(m_LastDragOverCell, pDataObject);
}

void CGridCtrl::OnDragColumn(int x, int y)
{
    m_LastCol = GetCellFromPt(CPoint(x, y));
    if (m_LastCol.col < 0 || m_LastCol.col < m_nLockedColumns)
        return;
    if (m_bFirstColumnDragMove)
    {
        m_ColumnDragStart = CPoint(x, y);
        m_LastMousePoint = m_ColumnDragStart;
        m_CurCol = m_LastCol;
        GetCellRect(m_CurCol, &m_rectDragStartHeader);
        m_bFirstColumnDragMove = FALSE;
    }
    if (x == m_ColumnDragStart.x || !m_bAllowDragAndDrop)
        return;
    const BOOL bLeft = x < m_ColumnDragStart.x;
    m_rectMovedHeader = m_rectDragStartHeader;
    m_rectMovedHeader.OffsetRect(x - m_ColumnDragStart.x, y - m_ColumnDragStart.y);
    Invalidate();

    const AGridCellId cell = GetCellFromPt(CPoint(x, y));
    CRect rect;
    if (!GetCellRect(cell, &rect))
        return;
    const int middle = rect.left + rect.Width() / 2;
    if (bLeft ? x >= middle : x <= middle)
        return;
    m_LastCol = cell;
    if (m_LastCol.col < 0 || m_LastCol.col < m_nLockedColumns)
        return;
    m_bDropMarkerLeft = bLeft;

    const AGridCellId neighbour(m_LastCol.row, m_LastCol.col + (bLeft ? -1 : 1));
    if (IsValid(neighbour))
    {
        EnsureVisible(neighbour);
        SendMessage(WM_HSCROLL, bLeft ? SB_LINELEFT : SB_LINERIGHT, 0);
    }
}

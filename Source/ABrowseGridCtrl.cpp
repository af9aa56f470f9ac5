// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: ABrowseGridCtrl (see ABrowseGridCtrl.h): result mode, the editing flag, the list
// of written cells and the ignored Delete key.
#include "ABrowseGridCtrl.h"

#include <cstdlib>

// Keeps a log of written cells as "row-column" strings and tracks editing while the grid is in
// result mode. Cells logged through AddChangedCell get their colours reset together in
// RestoreChangedCells, which then empties the log.
IMPLEMENT_DYNCREATE(ABrowseGridCtrl, CGridCtrl)

BEGIN_MESSAGE_MAP(ABrowseGridCtrl, CGridCtrl)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

ABrowseGridCtrl::ABrowseGridCtrl() : CGridCtrl(0, 0, 0, 0) {}

ABrowseGridCtrl::~ABrowseGridCtrl() = default;

// Appends without looking for duplicates; a cell logged twice is just reset twice.
void ABrowseGridCtrl::AddChangedCell(int nRow, int nCol)
{
    CString entry;
    entry.Format("%i-%i", nRow, nCol);
    m_ChangedCells.Add(entry);
}

void ABrowseGridCtrl::RestoreChangedCells()
{
    for (int i = 0; i < m_ChangedCells.GetSize(); ++i)
    {
        const CString& entry = m_ChangedCells[i];
        // The search starts at index 1 so that a leading minus sign isn't taken for the separator:
        // "-1-4" splits at index 2 into -1 and 4.
        const int nDash = entry.GetLength() > 1 ? entry.Find('-', 1) : -1;
        if (nDash < 0)
            continue;
        const int nRow = std::atoi(entry.Left(nDash));
        const int nCol = std::atoi(entry.Mid(nDash + 1));
        if (GetCell(nRow, nCol) == nullptr)
            continue;
        SetItemFgColour(nRow, nCol);
        SetItemBkColour(nRow, nCol);
    }
    m_ChangedCells.RemoveAll();
    if (GetSafeHwnd())
        Invalidate();
}

void ABrowseGridCtrl::EditCell(int nRow, int nCol, UINT nChar)
{
    if (m_bResultMode && IsCellEditable(nRow, nCol))
    {
        m_bEditing = TRUE;
        // Must be read before the base class opens the editor.
        m_strTextBeforeEdit = GetItemText(nRow, nCol);
    }
    CGridCtrl::EditCell(nRow, nCol, nChar);
}

void ABrowseGridCtrl::EndEditCell(int nRow, int nCol, CString str)
{
    // The base class ends the edit first, so m_bEditing is still TRUE during that call.
    CGridCtrl::EndEditCell(nRow, nCol, str);
    if (m_bResultMode)
        m_bEditing = FALSE;
}

void ABrowseGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_bResultMode && nChar == VK_DELETE)
        return;
    CGridCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl's keyboard, focus cell and selection, and its clipboard: the key table
// (Delete, Tab, arrows, pages, Home, End, Ctrl+A/C/V/X), the focus cell with its repaints and
// notifications, selection gestures and blocks repainted only where the selected bit changed,
// select all as one flag, copying and cutting the selection and pasting text as tab- and
// line-feed-separated CF_TEXT, the command update handlers and the auto-scroll timer of mouse
// selections (see CGridCtrl.h).
//
// Clipboard text: one line per row of the selected block, separated by "\n" (none after the last);
// fields separated by "\t"; a selected cell gives its text, or " " when it is empty; a cell of the
// block that is not selected gives nothing; a NUL ends the text.
#include "GridCtrl/CGridCtrl.h"

#include "core/CCmdUI.h"
#include "core/WinMemory.h"
#include "ui/COleDataObject.h"
#include "ui/COleDataSource.h"
#include "ui/WinClipboard.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// GetKeyState gives the key's state as of the last message this thread took from its queue, so a
// handler sees Ctrl or Shift as they were when its own key was pressed. The high bit means down;
// the toggle bit is masked away.
bool IsKeyDown(int nVirtKey)
{
    return (::GetKeyState(nVirtKey) & 0x8000) != 0;
}
} // namespace

// ---- Focus ----

AGridCellId CGridCtrl::SetFocusCell(AGridCellId cell)
{
    // Asking for the cell that already has the focus sends no notification and repaints nothing.
    // An invalid cell such as (-1, -1) takes the focus away: only the half for the previous cell
    // runs.
    if (cell == m_idCurrentCell)
        return m_idCurrentCell;
    const AGridCellId idPrev = m_idCurrentCell;
    // Set before the notifications, so a parent that asks for the focus cell while it handles
    // GVN_SELCHANGING already gets the new one.
    m_idCurrentCell = cell;

    if (IsValid(idPrev))
    {
        SendMessageToParent(idPrev.row, idPrev.col, GVN_SELCHANGING);
        SetItemState(idPrev.row, idPrev.col, GetItemState(idPrev.row, idPrev.col) & ~GVIS_FOCUSED);
        RedrawCell(idPrev);
        // The two flags say whether the row and the column really change: a move from (4, 2) to
        // (5, 2) passes TRUE for the row and FALSE for the column, whose heading looks the same
        // before and after.
        RedrawFixedCellsOf(idPrev.row, idPrev.col, idPrev.row != cell.row, idPrev.col != cell.col);
    }
    if (IsValid(cell))
    {
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_FOCUSED);
        RedrawCell(cell);
        RedrawFixedCellsOf(cell.row, cell.col, idPrev.row != cell.row, idPrev.col != cell.col);
        SendMessageToParent(cell.row, cell.col, GVN_SELCHANGED);
    }
    return idPrev;
}

// ---- Selection ----

void CGridCtrl::RepaintSelectionChange(int nRow, int nCol, CDC* pDC)
{
    if (GetSafeHwnd() == nullptr || !m_bAllowDraw)
        return;
    // With a DC the cell is drawn at once; without one its rectangle is only invalidated and drawn
    // with the next WM_PAINT.
    if (pDC != nullptr)
    {
        RedrawCell(nRow, nCol, pDC);
        return;
    }
    CRect rect;
    if (IsCellVisible(nRow, nCol) && GetCellRect(nRow, nCol, &rect))
    {
        // One pixel more on the right and at the bottom takes in the line next to the cell. The
        // background is not erased, which avoids flicker.
        rect.InflateRect(0, 0, 1, 1);
        InvalidateRect(rect, FALSE);
    }
}

// Replaces the selection by the given block plus the cells in m_PrevSelectedCellMap. A block
// outside the grid, such as the four -1 of ResetSelectedRange, adds nothing and so only clears.
// The corners must come ordered, minimum first; the callers here sort them with std::min and
// std::max.
void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRedraw)
{
    if (!m_bAllowSelection)
        return;
    // A DC is taken only for a forced redraw and is given back at the end, so no return may be
    // added between the two.
    CDC* pDC = bForceRedraw && GetSafeHwnd() != nullptr ? GetDC() : nullptr;

    // Clearing the bit takes the cell out of the map: work on a copy, which also tells afterwards
    // which cells changed.
    const auto oldSelection = m_SelectedCellMap;
    for (const auto& [key, cell] : oldSelection)
        if (IsValid(cell))
            SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~GVIS_SELECTED);
    // Entries whose cell is no longer valid were skipped by the loop above and would otherwise
    // stay in the map.
    m_SelectedCellMap.clear();
    // The cells kept from before a Ctrl+click come back on each call, so a block that grows and
    // shrinks during the gesture never eats into them. With single row selection nothing is kept.
    if (!m_bSingleRowSelection)
        for (const auto& [key, cell] : m_PrevSelectedCellMap)
            if (IsValid(cell))
                SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_SELECTED);
    if (AGridCellRange(nMinRow, nMinCol, nMaxRow, nMaxCol).IsValid(m_nRows, m_nCols))
        for (int row = nMinRow; row <= nMaxRow; ++row)
            for (int col = nMinCol; col <= nMaxCol; ++col)
            {
                const UINT state = GetItemState(row, col);
                if (!(state & GVIS_SELECTED))
                    SetItemState(row, col, state | GVIS_SELECTED);
            }

    // Only the cells whose selected bit changed are repainted.
    if (GetSafeHwnd() != nullptr && m_bAllowDraw)
    {
        // If a one-column block goes from rows 2 to 4 to rows 3 to 5, this loop repaints row 2 and
        // the next one row 5; rows 3 and 4 were cleared and set again, but look the same and are
        // left alone.
        for (const auto& [key, cell] : oldSelection)
            if (IsValid(cell) && m_SelectedCellMap.count(key) == 0)
                RepaintSelectionChange(cell.row, cell.col, pDC);
        for (const auto& [key, cell] : m_SelectedCellMap)
            if (oldSelection.count(key) == 0)
                RepaintSelectionChange(cell.row, cell.col, pDC);
    }
    if (pDC != nullptr)
        ReleaseDC(pDC);
}

void CGridCtrl::ResetSelectedRange()
{
    SetSelectedRange(-1, -1, -1, -1);
    SetFocusCell(-1, -1);
}

// Gives the smallest block that holds the selected cells, which may also hold unselected ones:
// cells (2, 1) and (5, 3) give rows 2 to 5 and columns 1 to 3. Callers that need the exact cells
// ask IsCellCopied for each.
AGridCellRange CGridCtrl::GetSelectedCellRange() const
{
    if (m_bAllSelected)
        return AGridCellRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1);
    // The range starts inside out, so the first cell sets all four sides. With no cell selected it
    // stays that way, and callers must test it with IsValid before use.
    AGridCellRange range(m_nRows, m_nCols, -1, -1);
    for (const auto& [key, cell] : m_SelectedCellMap)
    {
        range.minRow = std::min(range.minRow, cell.row);
        range.minCol = std::min(range.minCol, cell.col);
        range.maxRow = std::max(range.maxRow, cell.row);
        range.maxCol = std::max(range.maxCol, cell.col);
    }
    return range;
}

// Select all sets no bit in the cells, so the flag has to be asked first; it covers the cells
// outside the fixed rows and columns.
BOOL CGridCtrl::IsCellCopied(int nRow, int nCol) const
{
    if (m_bAllSelected)
        return nRow >= m_nFixedRows && nCol >= m_nFixedCols && IsValid(nRow, nCol);
    return IsCellSelected(nRow, nCol);
}

void CGridCtrl::SelectAllCells()
{
    if (!m_bAllowSelection)
        return;
    // Neither the cells' selected bits nor m_SelectedCellMap change, so the cost does not grow
    // with the number of cells. Code that reads the selection must therefore look at this flag
    // before the map.
    m_bAllSelected = TRUE;
    InvalidateIfShown();
}

// Takes one step of a selection gesture, whose kind comes from m_MouseMode. The mode must be set
// before the call; in a mode that selects nothing, the call still ends select all.
void CGridCtrl::OnSelecting(const AGridCellId& cell)
{
    if (!m_bAllowSelection)
        return;
    if (m_bAllSelected)
    {
        // The whole grid is repainted because cells shown as selected only through the flag are
        // not in the map, and SetSelectedRange would not repaint them.
        m_bAllSelected = FALSE;
        InvalidateIfShown();
    }
    switch (m_MouseMode)
    {
    case MOUSE_SELECT_ALL:
        SelectAllCells();
        break;
    case MOUSE_SELECT_COL:
        SelectColumns(cell);
        break;
    case MOUSE_SELECT_ROW:
        SelectRows(cell);
        break;
    case MOUSE_SELECT_CELLS:
        SelectCells(cell);
        break;
    default:
        break;
    }
}

void CGridCtrl::SelectColumns(AGridCellId cell)
{
    if (!m_bAllowSelection || cell.col < m_nFixedCols || !IsValid(cell))
        return;
    // The gesture may run either way from its start cell: started in column 5 and now at column 2,
    // it selects columns 2 to 5.
    SetSelectedRange(m_nFixedRows, std::min(m_SelectionStartCell.col, cell.col), m_nRows - 1,
                     std::max(m_SelectionStartCell.col, cell.col));
}

void CGridCtrl::SelectRows(AGridCellId cell)
{
    if (!m_bAllowSelection || cell.row < m_nFixedRows || !IsValid(cell))
        return;
    // Single row selection ignores the start cell, so the selected row follows the pointer or the
    // focus instead of growing into a block.
    if (m_bListMode && m_bSingleRowSelection)
        SetSelectedRange(cell.row, m_nFixedCols, cell.row, m_nCols - 1);
    else
        SetSelectedRange(std::min(m_SelectionStartCell.row, cell.row), m_nFixedCols,
                         std::max(m_SelectionStartCell.row, cell.row), m_nCols - 1);
}

void CGridCtrl::SelectCells(AGridCellId cell)
{
    if (!m_bAllowSelection || cell.row < m_nFixedRows || cell.col < m_nFixedCols || !IsValid(cell))
        return;
    SetSelectedRange(
        std::min(m_SelectionStartCell.row, cell.row), std::min(m_SelectionStartCell.col, cell.col),
        std::max(m_SelectionStartCell.row, cell.row), std::max(m_SelectionStartCell.col, cell.col));
}

// Switches the image of a column between 0 and 1; an image with another number becomes 0. With
// nRow -1 it does so for each row that has a selected cell in column nColIndex + 1, and then
// repaints the grid.
void CGridCtrl::ToggleSelectedImages(int nImageCol, int nColIndex, int nRow)
{
    std::vector<int> rows;
    if (nRow != -1)
        rows.push_back(nRow);
    else
    {
        for (const auto& [key, cell] : m_SelectedCellMap)
            if (cell.col == nColIndex + 1)
                rows.push_back(cell.row);
        // Sorted so that the rows are handled from top to bottom: the loop below stops at the
        // first row without a cell and leaves the rows after it as they are.
        std::sort(rows.begin(), rows.end());
    }
    for (int row : rows)
    {
        if (GetCell(row, nImageCol) == nullptr)
            break;
        SetItemImage(row, nImageCol, GetItemImage(row, nImageCol) == 0 ? 1 : 0);
    }
    if (!rows.empty() && nRow == -1)
        InvalidateIfShown();
}

// ---- Keyboard ----

UINT CGridCtrl::OnGetDlgCode()
{
    UINT nCodes = DLGC_WANTARROWS | DLGC_WANTCHARS;
    // Ctrl+Tab is not claimed, so a dialog or frame can still use it to switch windows or pages.
    if (m_bHandleTabKey && !IsKeyDown(VK_CONTROL))
        nCodes |= DLGC_WANTTAB;
    return nCodes;
}

void CGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Without a valid focus cell there is nothing to move from, and the Ctrl shortcuts do not run
    // from here either.
    if (!IsValid(m_idCurrentCell))
    {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // The move starts from the cell that had the focus before a shortcut ran.
    AGridCellId next = m_idCurrentCell;
    BOOL bChangeLine = FALSE;
    const BOOL bShift = IsKeyDown(VK_SHIFT);
    if (IsKeyDown(VK_CONTROL))
        RunEditShortcut(nChar);
    // FALSE means the grid has no use for the key, so the base class gets it, as it does after
    // Ctrl+C and the other letters. TRUE with an unchanged cell means the key was used but nothing
    // moves, such as Down in the last row.
    if (!KeyTargetCell(nChar, bShift, next, bChangeLine))
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    if (next == m_idCurrentCell)
        return;
    FocusCellByKey(next, nChar, bShift, bChangeLine);
}

void CGridCtrl::RunEditShortcut(UINT nChar)
{
    switch (nChar)
    {
    case 'A':
        OnEditSelectAll();
        break;
    case 'X':
        OnEditCut();
        break;
    case 'C':
        OnEditCopy();
        break;
    case 'V':
        OnEditPaste();
        break;
    default:
        break;
    }
}

// Turns a key into the cell that should get the focus, without moving it. On entry next holds the
// current focus cell; Delete edits that cell and the page keys, Home and End scroll already here.
BOOL CGridCtrl::KeyTargetCell(UINT nChar, BOOL bShift, AGridCellId& next, BOOL& bChangeLine)
{
    switch (nChar)
    {
    case VK_DELETE:
        ClearFocusCell();
        return TRUE;
    case VK_TAB:
        return TabTargetCell(bShift, next, bChangeLine);
    case VK_DOWN:
        if (next.row < m_nRows - 1)
        {
            next.row++;
            // Rows of height 0 are hidden and passed over: from row 4, with 5 and 6 hidden, Down
            // goes to 7. The bound stops the search at the last row, which may itself be hidden;
            // hence the test after the loop.
            while (GetRowHeight(next.row) == 0 && next.row < m_nRows - 1)
                next.row++;
            if (GetRowHeight(next.row) == 0)
                next.row = m_idCurrentCell.row; // only hidden rows follow
        }
        return TRUE;
    case VK_UP:
        if (next.row > m_nFixedRows)
            next.row--;
        return TRUE;
    case VK_RIGHT:
        if (next.col < m_nCols - 1)
            next.col++;
        return TRUE;
    case VK_LEFT:
        if (next.col > m_nFixedCols)
            next.col--;
        return TRUE;
    case VK_NEXT:
    case VK_PRIOR:
        next.row = PageTargetRow(nChar == VK_NEXT, next.row);
        return TRUE;
    case VK_HOME:
        // SendMessage returns only after the scrolling is done, so the later visibility test in
        // FocusCellByKey sees the new position.
        SendMessage(WM_VSCROLL, SB_TOP, 0);
        next.row = m_nFixedRows;
        return TRUE;
    case VK_END:
        SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
        next.row = m_nRows - 1;
        return TRUE;
    default:
        return FALSE;
    }
}

void CGridCtrl::ClearFocusCell()
{
    if (!IsCellEditable(m_idCurrentCell.row, m_idCurrentCell.col))
        return;
    // The text change is wrapped in the same pair of notifications that paste and cut send for
    // each cell they change, so the parent hears of each change alike.
    SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GVN_BEGINLABELEDIT);
    SetItemText(m_idCurrentCell.row, m_idCurrentCell.col, "");
    SetModified(TRUE, m_idCurrentCell.row, m_idCurrentCell.col);
    SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GVN_ENDLABELEDIT);
    RedrawCell(m_idCurrentCell);
}

// Walks the cells in reading order. With fixed column 0 and last column 5, Tab goes from (3, 5) to
// (4, 1) and Shift+Tab back again. At the first or last cell it returns FALSE, and OnKeyDown hands
// the key to the base class.
BOOL CGridCtrl::TabTargetCell(BOOL bShift, AGridCellId& next, BOOL& bChangeLine)
{
    if (bShift)
    {
        if (next.col > m_nFixedCols)
            next.col--;
        else if (next.col == m_nFixedCols && next.row > m_nFixedRows)
        {
            next.row--;
            next.col = m_nCols - 1;
            bChangeLine = TRUE;
        }
        else
            return FALSE;
        return TRUE;
    }
    if (next.col < m_nCols - 1)
        next.col++;
    else if (next.col == m_nCols - 1 && next.row < m_nRows - 1)
    {
        next.row++;
        next.col = m_nFixedCols;
        bChangeLine = TRUE;
    }
    else
        return FALSE;
    return TRUE;
}

int CGridCtrl::PageTargetRow(BOOL bDown, int nRow)
{
    const AGridCellId idOldTopLeft = GetTopLeftNonFixedCell();
    SendMessage(WM_VSCROLL, bDown ? SB_PAGEDOWN : SB_PAGEUP, 0);
    // The focus moves by as many rows as the view really scrolled, so it keeps its place on the
    // screen: if the top row goes from 10 to 30, row 12 becomes 32. Paging up gives a negative
    // number. If nothing scrolled, the view was at its end and the focus goes to the last or first
    // row.
    const int increment = GetTopLeftNonFixedCell().row - idOldTopLeft.row;
    if (bDown)
        return increment != 0 ? std::min(nRow + increment, m_nRows - 1) : m_nRows - 1;
    return increment != 0 ? std::max(nRow + increment, m_nFixedRows) : m_nFixedRows;
}

void CGridCtrl::FocusCellByKey(const AGridCellId& next, UINT nChar, BOOL bShift, BOOL bChangeLine)
{
    // During a mouse selection the mode is not MOUSE_NOTHING, and this block is skipped: OnTimer
    // sends arrow keys then and extends the selection itself.
    if (m_MouseMode == MOUSE_NOTHING)
    {
        // A short selection gesture: Shift extends the block from its start cell.
        m_PrevSelectedCellMap.clear();
        m_MouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
        // Without Shift the block starts anew at the target. Tab does so even with Shift, because
        // there Shift only reverses the direction.
        if (!bShift || nChar == VK_TAB)
            m_SelectionStartCell = next;
        OnSelecting(next);
        // The mode must go back, or later key presses would be taken for part of a mouse selection
        // and would select nothing.
        m_MouseMode = MOUSE_NOTHING;
    }
    SetFocusCell(next);
    // Tested after the focus has moved. SetFocusCell has already repainted both cells, so a
    // visible target needs neither scrolling nor the full repaint.
    if (IsCellVisible(next))
        return;
    EnsureVisible(next);
    ScrollAfterKey(nChar, bShift, bChangeLine);
    Invalidate();
}

void CGridCtrl::ScrollAfterKey(UINT nChar, BOOL bShift, BOOL bChangeLine)
{
    switch (nChar)
    {
    case VK_RIGHT:
        SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        break;
    case VK_LEFT:
        SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
        break;
    case VK_DOWN:
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        break;
    case VK_UP:
        SendMessage(WM_VSCROLL, SB_LINEUP, 0);
        break;
    case VK_TAB:
        if (!bChangeLine)
            SendMessage(WM_HSCROLL, bShift ? SB_LINELEFT : SB_LINERIGHT, 0);
        else
        {
            // Tab past a row's end goes on in the next row (Shift: the row before), at its far side.
            SendMessage(WM_VSCROLL, bShift ? SB_LINEUP : SB_LINEDOWN, 0);
            SetScrollPos32(SB_HORZ, bShift ? m_nHScrollMax : 0);
        }
        break;
    default:
        break;
    }
}

void CGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Typing opens the editor on the focus cell and hands it the character. Ctrl combinations are
    // kept out because they produce control characters, and Tab because OnKeyDown has already used
    // it to move the focus.
    if (!IsKeyDown(VK_CONTROL) && m_MouseMode == MOUSE_NOTHING && !(nChar == VK_TAB && m_bHandleTabKey) &&
        m_idCurrentCell.row >= 0 && m_idCurrentCell.col >= 0)
        EditCell(m_idCurrentCell.row, m_idCurrentCell.col, nChar);
    CWnd::OnChar(nChar, nRepCnt, nFlags);
}

// ---- Clipboard ----

COleDataSource* CGridCtrl::CopyTextFromGrid()
{
    // The result is null when nothing is selected or memory runs out. Otherwise the caller owns
    // the source until SetClipboard takes it over.
    const AGridCellRange selection = GetSelectedCellRange();
    if (!IsValid(selection))
        return nullptr;
    std::string text;
    for (int row = selection.minRow; row <= selection.maxRow; ++row)
    {
        for (int col = selection.minCol; col <= selection.maxCol; ++col)
        {
            if (IsCellCopied(row, col))
            {
                const CString str = GetItemText(row, col);
                // The blank keeps an empty field in its place: PasteTextToGrid treats a run of
                // separators as one, so two tabs in a row would move later fields to the left. A
                // block with "a" and an empty cell above "b" and "c" gives "a\t \nb\tc".
                text += str.IsEmpty() ? " " : str.GetString();
            }
            if (col != selection.maxCol)
                text += '\t';
        }
        if (row != selection.maxRow)
            text += '\n';
    }
    // Clipboard memory has to be movable. The extra byte is for the closing NUL.
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, text.size() + 1);
    if (hMem == nullptr)
        return nullptr;
    auto* pData = static_cast<char*>(::GlobalLock(hMem));
    if (pData == nullptr)
    {
        ::GlobalFree(hMem);
        return nullptr;
    }
    std::memcpy(pData, text.data(), text.size());
    pData[text.size()] = '\0';
    ::GlobalUnlock(hMem);
    auto* pSource = new COleDataSource;
    // From here the data source owns the memory, so it must not be freed in this method.
    pSource->CacheGlobalData(CF_TEXT, hMem);
    return pSource;
}

void CGridCtrl::CutSelectedText()
{
    if (!IsEditable())
        return;
    // The cells are listed first because the loop below calls the parent and changes cells, and
    // must not walk m_SelectedCellMap while that may change it.
    std::vector<AGridCellId> cells;
    if (m_bAllSelected)
    {
        for (int row = m_nFixedRows; row < m_nRows; ++row)
            for (int col = m_nFixedCols; col < m_nCols; ++col)
                cells.emplace_back(row, col);
    }
    else
    {
        for (const auto& [key, cell] : m_SelectedCellMap)
            cells.push_back(cell);
    }
    for (const AGridCellId& cell : cells)
    {
        AGridCell* pCell = GetCell(cell.row, cell.col);
        // Missing and read-only cells are passed over one by one; the other cells are still
        // emptied.
        if (pCell == nullptr || !IsCellEditable(cell.row, cell.col))
            continue;
        SendMessageToParent(cell.row, cell.col, GVN_BEGINLABELEDIT);
        EmptyCell(pCell, cell.row, cell.col);
        SetModified(TRUE, cell.row, cell.col);
        SendMessageToParent(cell.row, cell.col, GVN_ENDLABELEDIT);
    }
    InvalidateIfShown();
}

BOOL CGridCtrl::ReadDataObjectText(COleDataObject* pDataObject, std::string& text)
{
    if (pDataObject == nullptr || !pDataObject->IsDataAvailable(CF_TEXT))
        return FALSE;
    HGLOBAL hMem = pDataObject->GetGlobalData(CF_TEXT);
    if (hMem == nullptr)
        return FALSE;
    text.clear();
    if (const auto* pData = static_cast<const char*>(::GlobalLock(hMem)))
    {
        // GlobalSize bounds the search for the NUL, so text that lacks one is not read past its
        // block.
        text.assign(pData, strnlen(pData, ::GlobalSize(hMem)));
        ::GlobalUnlock(hMem);
    }
    ::GlobalFree(hMem);
    return TRUE;
}

// Writes the text with its first field in the given cell, one row per line and one column per
// field. A start cell that is not valid or not editable refuses the whole paste; later cells of
// that kind are only skipped.
BOOL CGridCtrl::PasteTextToGrid(AGridCellId cell, COleDataObject* pDataObject)
{
    std::string text;
    if (!IsValid(cell) || !IsCellEditable(cell.row, cell.col) || !ReadDataObjectText(pDataObject, text))
        return FALSE;

    size_t pos = 0;
    for (int nLine = 0; pos < text.size(); ++nLine)
    {
        const size_t nEnd = text.find('\n', pos);
        std::string line = text.substr(pos, nEnd == std::string::npos ? std::string::npos : nEnd - pos);
        // Moving past the "\n" means a line feed at the very end adds no further row: "a\n" is one
        // line, "a\n\nb" three.
        pos = nEnd == std::string::npos ? text.size() : nEnd + 1;
        if (line.empty())
            line = " "; // an empty line empties the first cell of its row

        int nToken = 0;
        // Tabs and commas both end a field, and separators at the start of a line or in a row are
        // skipped together.
        size_t start = line.find_first_not_of("\t,\n");
        while (start != std::string::npos)
        {
            const size_t stop = line.find_first_of("\t,\n", start);
            CString strToken(
                line.substr(start, stop == std::string::npos ? std::string::npos : stop - start).c_str());
            start = stop == std::string::npos ? stop : line.find_first_not_of("\t,\n", stop);

            // The column counts on even when the target is refused, so the fields after a
            // read-only cell still land in their own columns.
            const AGridCellId target(cell.row + nLine, cell.col + nToken++);
            // Read-only cells (and cells of a grid that is not editable) keep their text.
            if (!IsValid(target) || !IsCellEditable(target.row, target.col))
                continue;
            // Trimming turns the blank written for an empty cell back into empty text and removes
            // the "\r" that other programs put before the line feed.
            strToken.Trim();
            SendMessageToParent(target.row, target.col, GVN_BEGINLABELEDIT);
            SetItemText(target.row, target.col, strToken);
            SetModified(TRUE, target.row, target.col);
            SendMessageToParent(target.row, target.col, GVN_ENDLABELEDIT);
            SetItemState(target.row, target.col, GetItemState(target.row, target.col) & ~GVIS_SELECTED);
        }
    }
    InvalidateIfShown();
    return TRUE;
}

void CGridCtrl::OnEditCopy()
{
    if (COleDataSource* pSource = CopyTextFromGrid())
        pSource->SetClipboard(); // the clipboard owns it now
}

void CGridCtrl::OnEditCut()
{
    if (!IsEditable())
        return;
    // Copying comes first, and nothing is emptied unless it gave a data source, so the cells' text
    // is not lost when memory runs out.
    COleDataSource* pSource = CopyTextFromGrid();
    if (pSource == nullptr)
        return;
    pSource->SetClipboard();
    CutSelectedText();
}

void CGridCtrl::OnEditPaste()
{
    if (!IsEditable())
        return;
    // Without a focus cell the text goes in at the first visible cell outside the fixed rows and
    // columns.
    AGridCellId cell = m_idCurrentCell;
    if (!IsValid(cell))
        cell = GetTopLeftNonFixedCell();
    if (!IsValid(cell))
        return;
    COleDataObject dataObject;
    if (dataObject.AttachClipboard())
        PasteTextToGrid(cell, &dataObject);
}

void CGridCtrl::OnEditSelectAll()
{
    SelectAllCells();
}

void CGridCtrl::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    const AGridCellRange selection = GetSelectedCellRange();
    // With no cell selected the range is still inside out, and the IsValid test is what rejects
    // it.
    pCmdUI->Enable(selection.Count() > 0 && IsValid(selection));
}

void CGridCtrl::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    const AGridCellRange selection = GetSelectedCellRange();
    pCmdUI->Enable(IsEditable() && selection.Count() > 0 && IsValid(selection));
}

void CGridCtrl::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    const AGridCellId cell = m_idCurrentCell;
    // Stricter than OnEditPaste: it asks for a valid, editable focus cell, so the command is
    // disabled where OnEditPaste would fall back to the top left cell.
    pCmdUI->Enable(IsValid(cell) && IsCellEditable(cell.row, cell.col) &&
                   ::IsClipboardFormatAvailable(CF_TEXT));
}

void CGridCtrl::OnUpdateEditSelectAll(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bAllowSelection);
}

// ---- Mouse selection support ----

void CGridCtrl::OnTimer(UINT nIDEvent)
{
    // While a selection is dragged outside the cell area no new cell comes under the pointer, so
    // each tick moves the focus one cell that way and extends the selection.
    if (nIDEvent != GRID_AUTOSCROLL_TIMER)
        return;
    CPoint pt;
    if (!::GetCursorPos(&pt))
        return;
    ScreenToClient(&pt);
    CRect rect;
    GetClientRect(&rect);
    const int nFixedRowHeight = GetFixedRowHeight();
    const int nFixedColWidth = GetFixedColumnWidth();

    const CPoint origPt = pt;
    if (pt.y > rect.bottom)
    {
        // Sent, not posted: OnKeyDown has moved the focus and scrolled before the cell under the
        // point is looked up.
        SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        pt.x = std::clamp<LONG>(pt.x, rect.left, rect.right);
        // The point is pulled back to the edge so that it hits a cell: with a client bottom of
        // 400, a pointer at y 430 selects up to the cell at y 400.
        pt.y = rect.bottom;
        OnSelecting(GetCellFromPt(pt));
    }
    else if (pt.y < nFixedRowHeight)
    {
        SendMessage(WM_KEYDOWN, VK_UP, 0);
        pt.x = std::clamp<LONG>(pt.x, rect.left, rect.right);
        // One pixel below the fixed rows lies the first row that scrolls.
        pt.y = nFixedRowHeight + 1;
        OnSelecting(GetCellFromPt(pt));
    }
    // The sideways test needs the real position again, because the vertical branch may have
    // changed pt.x. Past a corner both branches run, and the selection grows in both directions.
    pt = origPt;
    if (pt.x > rect.right)
    {
        SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
        pt.y = std::clamp<LONG>(pt.y, rect.top, rect.bottom);
        pt.x = rect.right;
        OnSelecting(GetCellFromPt(pt));
    }
    else if (pt.x < nFixedColWidth)
    {
        SendMessage(WM_KEYDOWN, VK_LEFT, 0);
        pt.y = std::clamp<LONG>(pt.y, rect.top, rect.bottom);
        pt.x = nFixedColWidth + 1;
        OnSelecting(GetCellFromPt(pt));
    }
}

void CGridCtrl::OnCaptureChanged(CWnd* pWnd)
{
    // pWnd is the window that gets the capture. Once it goes elsewhere the button's release may
    // not reach the grid, so the auto-scroll timer has to stop here.
    if (pWnd == this)
        return;
    if (m_nTimerID != 0)
    {
        KillTimer(m_nTimerID);
        m_nTimerID = 0;
    }
    // Other modes must stay: OnLButtonUp releases the capture before it looks at the mode, and
    // resetting MOUSE_SIZING_COL here would lose the new width.
    if (m_MouseMode == MOUSE_DRAGGING)
        m_MouseMode = MOUSE_NOTHING;
}

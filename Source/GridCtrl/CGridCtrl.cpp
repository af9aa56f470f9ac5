// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl's cell store: construction, the counts and their fixed parts, inserting
// and deleting rows, the masked item accessors, states with the selected-cell map, the focus
// cell, GetNextItem and the modified marks (see CGridCtrl.h).
#include "GridCtrl/CGridCtrl.h"

#include "GridCtrl/GridDropTarget.h"
#include "GridCtrl/TitleTip.h"

#include "ui/SystemMetrics.h"

#include <algorithm>
#include <cstring>

// Holds the grid's cells as rows of in-place cells and keeps the counts, row heights,
// selected-cell map and focus position in step with them. Callers name cells by display column;
// GetCell turns that into a storage position and nearly every accessor goes through it, so a
// position outside the grid ends in a null cell and a default result. State changes go through
// SetItemState wherever the map has to follow. Structural changes empty the cells that will go
// while their numbers still hold, then change the counts, and then set up new cells or drop
// leftover selection entries.
IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
{
    // The structure's size has to be filled in before the call, because Windows uses it to tell
    // which layout the caller knows.
    NONCLIENTMETRICS ncm{};
    ncm.cbSize = sizeof(ncm);
    if (::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0))
        m_Logfont = ncm.lfMessageFont;
    else
    {
        // A negative height asks for a character height of 11 units rather than a cell height.
        m_Logfont.lfHeight = -11;
        m_Logfont.lfWeight = FW_NORMAL;
        std::strcpy(m_Logfont.lfFaceName, "MS Sans Serif");
    }
    // The fixed counts come after the totals because they can enlarge the grid: 1 row with 2 fixed
    // rows ends as 2 rows. The rows are made first and get their cells when SetColumnCount resizes
    // them.
    RegisterWindowClass();
    SetRowCount(nRows);
    SetColumnCount(nCols);
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);
    SetWindowDefaults();
}

// The drop target and the title tip are let go before DestroyWindow, while the window handle still
// exists.
CGridCtrl::~CGridCtrl()
{
    m_bAllowDraw = FALSE; // nothing is repainted while the cells go
    DeleteAllItems();
    if (m_pDropTarget != nullptr)
        m_pDropTarget->Revoke();
    m_pTitleTip.reset();
    if (m_hWnd)
        DestroyWindow();
}

// ---- Cell store ----

int CGridCtrl::GetStorageColumn(int nCol) const
{
    // Maps a display column to the storage position of its cell. The order array holds numbers as
    // text: with "2", "0", "1", display column 0 shows storage position 2. A column without an
    // entry, or with an empty one, maps to itself, so an empty array means the natural order.
    if (nCol < 0 || nCol >= m_arColumnOrder.GetSize())
        return nCol;
    const CString& entry = m_arColumnOrder.GetAt(nCol);
    if (entry.IsEmpty())
        return nCol;
    return std::atoi(entry);
}

// Returns a pointer into the row's own block, or null. It stays good only until the row is resized
// or deleted, so it must not be kept across SetColumnCount or DeleteRow.
AGridCell* CGridCtrl::GetCell(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol))
        return nullptr;
    const AGridRow& row = m_RowData[nRow];
    const int nStorage = GetStorageColumn(nCol);
    // The storage position is checked apart from the display position, since the order text may
    // name a column the row does not have.
    if (nStorage < 0 || nStorage >= row.GetSize())
        return nullptr;
    return row.GetAt(nStorage);
}

// Moves the contents out of *pCell, which is left empty. The object itself stays the caller's to
// delete.
BOOL CGridCtrl::SetCell(int nRow, int nCol, AGridCell* pCell)
{
    if (!IsValid(nRow, nCol))
        return FALSE;
    AGridCell* pStored = GetCell(nRow, nCol);
    if (pStored == nullptr || pCell == nullptr)
        return FALSE;
    *pStored = std::move(*pCell);
    return TRUE;
}

// The caller owns the new cell. It is not part of the grid until SetCell moves its contents in.
AGridCell* CGridCtrl::CreateCell(int nRow, int nCol)
{
    auto* pCell = new AGridCell;
    InitCell(pCell, nRow, nCol);
    return pCell;
}

// A cell takes the text format of the cell above it. Row 0 has none above and keeps format 0, and
// GetItemFormat also gives 0 when there is no such cell.
void CGridCtrl::InitCell(AGridCell* pCell, int nRow, int nCol)
{
    if (nRow > 0 && nCol >= 0 && nCol < m_nCols)
        pCell->nFormat = GetItemFormat(nRow - 1, nCol);
    // The cell's font starts as the grid font description (no font of its own).
}

// Rows must be set up from top to bottom, as each reads the formats of the row above: growing from
// 3 to 5 rows, row 3 copies row 2 and row 4 then copies row 3.
void CGridCtrl::InitRow(int nRow, int nFirstCell)
{
    AGridRow& row = m_RowData[nRow];
    for (int c = nFirstCell; c < row.GetSize(); ++c)
        InitCell(row.GetAt(c), nRow, c);
}

// Clears the state through SetItemState, so that a selected cell also leaves the map. The format
// and the attributes stay.
void CGridCtrl::EmptyCell(AGridCell* pCell, int nRow, int nCol)
{
    SetItemState(nRow, nCol, 0);
    if (pCell)
        pCell->szText.Empty();
}

// Empties a cell known by its storage position, as the loops over whole rows need.
void CGridCtrl::EmptyStoredCell(int nRow, int nStorage)
{
    AGridCell* pCell = m_RowData[nRow].GetAt(nStorage);
    // EmptyCell goes by display column: find the one that shows this storage position.
    int nDisplay = nStorage;
    // Without reordered columns the two numbers agree and no search is needed. With the order "2",
    // "0", "1", storage position 0 shows column 2 at display 0, so the search goes on and finds
    // display column 1.
    if (GetStorageColumn(nDisplay) != nStorage)
    {
        nDisplay = -1;
        for (int c = 0; c < m_nCols; ++c)
            if (GetStorageColumn(c) == nStorage)
            {
                nDisplay = c;
                break;
            }
    }
    // The cell is compared as well, because GetCell may still refuse the position; the cell is
    // then cleared directly, without SetItemState.
    if (nDisplay >= 0 && GetCell(nRow, nDisplay) == pCell)
        EmptyCell(pCell, nRow, nDisplay);
    else
    {
        if (pCell->state & GVIS_SELECTED)
            m_SelectedCellMap.erase(GridCellKey(nRow, nStorage));
        pCell->state = 0;
        pCell->szText.Empty();
    }
}

// Call it after the counts have shrunk: entries are tested with IsValid against the grid as it is
// now. erase returns the following entry, which keeps the loop going after a removal.
void CGridCtrl::ForgetSelectionOutside()
{
    for (auto it = m_SelectedCellMap.begin(); it != m_SelectedCellMap.end();)
        it = IsValid(it->second) ? std::next(it) : m_SelectedCellMap.erase(it);
    for (auto it = m_PrevSelectedCellMap.begin(); it != m_PrevSelectedCellMap.end();)
        it = IsValid(it->second) ? std::next(it) : m_PrevSelectedCellMap.erase(it);
}

// ---- Structure ----

BOOL CGridCtrl::SetRowCount(int nRows)
{
    // A negative count is taken as 0, and an unchanged count returns before anything is reset or
    // repainted.
    if (nRows < 0)
        nRows = 0;
    if (nRows == m_nRows)
        return TRUE;
    if (nRows < m_nFixedRows)
        m_nFixedRows = nRows;
    // The focus is dropped while its row still exists.
    if (m_idCurrentCell.row >= nRows)
        SetFocusCell(-1, -1);

    const int nOldRows = m_nRows;
    // Emptying comes before the resize, so that selected cells leave the map while their rows can
    // still be reached.
    if (nRows < nOldRows)
    {
        for (int row = nRows; row < nOldRows; ++row)
            for (int c = 0; c < m_RowData[row].GetSize(); ++c)
                EmptyStoredCell(row, c);
    }
    m_nRows = nRows;
    m_RowData.resize(nRows);
    m_arRowHeights.resize(nRows, 0);
    // Passes the first row added or removed: going from 10 rows to 4 passes 4, from 4 to 10 also
    // 4.
    RowHeightsChanged(std::min(nRows, nOldRows));
    if (nRows > nOldRows)
    {
        for (int row = nOldRows; row < nRows; ++row)
        {
            // New rows need their cells before InitRow, which walks the row's current size.
            m_arRowHeights[row] = m_nDefaultRowHeight;
            m_RowData[row].SetSize(m_nCols);
            InitRow(row, 0);
        }
    }
    else
        ForgetSelectionOutside();
    ResetScrollBars();
    InvalidateIfShown();
    return TRUE;
}

// Works like SetRowCount, but every row gets a new block of cells, so all cell pointers taken
// earlier are void afterwards.
BOOL CGridCtrl::SetColumnCount(int nCols)
{
    if (nCols < 0)
        nCols = 0;
    if (nCols == m_nCols)
        return TRUE;
    if (nCols < m_nFixedCols)
        m_nFixedCols = nCols;
    if (m_idCurrentCell.col >= nCols)
        SetFocusCell(-1, -1);

    const int nOldCols = m_nCols;
    if (nCols < nOldCols)
    {
        // The cells to be cut are emptied by storage position; the bound also covers a row shorter
        // than the old column count.
        for (int row = 0; row < m_nRows; ++row)
            for (int c = nCols; c < std::min<int>(nOldCols, m_RowData[row].GetSize()); ++c)
                EmptyStoredCell(row, c);
    }
    m_nCols = nCols;
    m_arColWidths.resize(nCols, 0);
    for (int row = 0; row < m_nRows; ++row)
        m_RowData[row].SetSize(nCols);
    if (nCols > nOldCols)
    {
        for (int c = nOldCols; c < nCols; ++c)
            m_arColWidths[c] = m_nDefaultColumnWidth;
        // Only the added positions are set up; the cells kept by SetSize hold their formats.
        for (int row = 0; row < m_nRows; ++row)
            InitRow(row, nOldCols);
    }
    else
        ForgetSelectionOutside();
    ResetScrollBars();
    InvalidateIfShown();
    return TRUE;
}

// Asking for more fixed rows than there are rows enlarges the grid. The focus cannot stay in a
// fixed row, so a focus above the new limit is dropped.
BOOL CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (nFixedRows < 0)
        nFixedRows = 0;
    if (m_nRows < nFixedRows && !SetRowCount(nFixedRows))
        return FALSE;
    if (m_idCurrentCell.row < nFixedRows)
        SetFocusCell(-1, -1);
    m_nFixedRows = nFixedRows;
    InvalidateIfShown();
    return TRUE;
}

// The same rules as for fixed rows: missing columns are added, and a focus inside the fixed
// columns is dropped.
BOOL CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (nFixedCols < 0)
        nFixedCols = 0;
    if (m_nCols < nFixedCols && !SetColumnCount(nFixedCols))
        return FALSE;
    if (m_idCurrentCell.col < nFixedCols)
        SetFocusCell(-1, -1);
    m_nFixedCols = nFixedCols;
    InvalidateIfShown();
    return TRUE;
}

int CGridCtrl::InsertRow(LPCTSTR strHeading, int nRow)
{
    // Only a negative row appends. A row equal to the count is refused with -1: in a grid of 5
    // rows, 4 inserts before the last row and 5 fails.
    if (nRow >= 0 && nRow >= m_nRows)
        return -1;
    // Done while row numbers still match the keys of the selected-cell map.
    ResetSelectedRange();
    // The heading goes into column 0, so there has to be one.
    if (m_nCols < 1)
        SetColumnCount(1);

    if (nRow < 0)
    {
        nRow = m_nRows;
        m_arRowHeights.push_back(0);
        m_RowData.emplace_back(m_nCols);
    }
    else
    {
        m_arRowHeights.insert(m_arRowHeights.begin() + nRow, 0);
        m_RowData.insert(m_RowData.begin() + nRow, AGridRow(m_nCols));
    }
    RowHeightsChanged(nRow);
    // The new row is counted before InitRow and SetItemText, which reach cells through the bounds
    // test of GetCell.
    ++m_nRows;
    InitRow(nRow, 0);

    SetItemText(nRow, 0, strHeading);
    // The row is as high as its heading text, not the default height that SetRowCount gives.
    m_arRowHeights[nRow] = static_cast<UINT>(std::max<LONG>(0, GetTextExtent(strHeading, TRUE).cy));
    RowHeightsChanged(nRow);
    // The focus stays with its cell: with the focus in row 5, inserting at row 2 makes it row 6.
    if (m_idCurrentCell.row != -1 && nRow < m_idCurrentCell.row)
        m_idCurrentCell.row++;
    ResetScrollBars();
    return nRow;
}

BOOL CGridCtrl::DeleteRow(int nRow)
{
    if (nRow < 0 || nRow >= m_nRows)
        return FALSE;
    ResetSelectedRange();
    // The cells are emptied under their present row number, before the erase moves later rows up.
    for (int c = 0; c < m_RowData[nRow].GetSize(); ++c)
        EmptyStoredCell(nRow, c);
    m_RowData.erase(m_RowData.begin() + nRow);
    m_arRowHeights.erase(m_arRowHeights.begin() + nRow);
    RowHeightsChanged(nRow);
    --m_nRows;
    // Deleting a fixed row leaves one fixed row fewer, so the row below does not become fixed.
    if (nRow < m_nFixedRows)
        --m_nFixedRows;
    // A focus in the deleted row is forgotten, and one further down moves up: row 5 becomes 4 when
    // row 2 goes.
    if (m_idCurrentCell.row == nRow)
        m_idCurrentCell = AGridCellId();
    else if (m_idCurrentCell.row > nRow)
        m_idCurrentCell.row--;
    ResetScrollBars();
    return TRUE;
}

// Leaves a grid of 0 rows and 0 columns, with no fixed parts. The column order is not touched
// here.
BOOL CGridCtrl::DeleteAllItems()
{
    ResetSelectedRange();
    m_arColWidths.clear();
    m_arRowHeights.clear();
    RowHeightsChanged(0);
    // Runs before the counts are zeroed, since emptying a cell looks it up by position.
    for (int row = 0; row < static_cast<int>(m_RowData.size()); ++row)
        for (int c = 0; c < m_RowData[row].GetSize(); ++c)
            EmptyStoredCell(row, c);
    m_RowData.clear();
    m_SelectedCellMap.clear();
    m_PrevSelectedCellMap.clear();
    // The pool only drops its own references; a font still held elsewhere lives on through its
    // shared pointer.
    m_fonts.clear();
    m_idCurrentCell = AGridCellId();
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    ResetScrollBars();
    return TRUE;
}

// ---- Cell data ----

BOOL CGridCtrl::SetItem(const AGridItem* pItem)
{
    // Copies the masked fields into the cell at the item's row and col. Fails without changes when
    // there is no such cell.
    if (pItem == nullptr)
        return FALSE;
    AGridCell* pCell = GetCell(pItem->row, pItem->col);
    if (pCell == nullptr)
        return FALSE;
    if (pItem->mask & GVIF_TEXT)
        pCell->szText = pItem->szText;
    if (pItem->mask & GVIF_NUMERIC)
        pCell->SetNumeric(TRUE);
    if (pItem->mask & GVIF_PARAM)
        pCell->SetData(pItem->lParam);
    if (pItem->mask & GVIF_IMAGE)
        pCell->SetImage(pItem->iImage);
    if (pItem->mask & GVIF_STATE)
        pCell->state = pItem->state; // directly: the selected-cell map is not updated
    if (pItem->mask & GVIF_FORMAT)
        pCell->nFormat = pItem->nFormat;
    // Goes through SetItemFont, so that the description is shared, or dropped when it equals the
    // grid font.
    if (pItem->mask & GVIF_FONT)
        SetItemFont(pItem->row, pItem->col, &pItem->lfFont);
    // Runs whatever the mask says, and a null pointer keeps that colour. An item built from
    // scratch with only GVIF_TEXT therefore also turns a drop-down cell back into a text edit and
    // clears its value list; SetItemText changes the text alone.
    pCell->SetLook(pItem->mask & GVIF_BKCLR ? &pItem->crBkClr : nullptr,
                   pItem->mask & GVIF_FGCLR ? &pItem->crFgClr : nullptr, pItem->nEditorKind,
                   pItem->valueList);
    return TRUE;
}

// The caller sets row, col and mask first; fields without their mask bit keep what they held.
BOOL CGridCtrl::GetItem(AGridItem* pItem)
{
    if (pItem == nullptr)
        return FALSE;
    AGridCell* pCell = GetCell(pItem->row, pItem->col);
    if (pCell == nullptr)
        return FALSE;
    if (pItem->mask & GVIF_TEXT)
        pItem->szText = GetItemText(pItem->row, pItem->col);
    if (pItem->mask & GVIF_PARAM)
        pItem->lParam = pCell->GetData();
    if (pItem->mask & GVIF_IMAGE)
        pItem->iImage = pCell->GetImage();
    if (pItem->mask & GVIF_STATE)
        pItem->state = pCell->state;
    if (pItem->mask & GVIF_FORMAT)
        pItem->nFormat = pCell->nFormat;
    if (pItem->mask & GVIF_BKCLR)
        pItem->crBkClr = pCell->GetBkColour();
    if (pItem->mask & GVIF_FGCLR)
        pItem->crFgClr = pCell->GetFgColour();
    if (pItem->mask & GVIF_FONT)
        pItem->lfFont = *GetItemFont(pItem->row, pItem->col);
    // Copying a cell with GetItem and SetItem carries the numeric flag only if the caller adds
    // GVIF_NUMERIC, because SetItem does not read bNumeric.
    pItem->bNumeric = pCell->GetNumeric();
    pItem->nEditorKind = pCell->GetEditorKind();
    // A copy is taken because the cell's list is only valid until its attributes change.
    pItem->valueList.Copy(pCell->GetValueList());
    return TRUE;
}

// A missing cell and an empty one both give the empty text.
CString CGridCtrl::GetItemText(int nRow, int nCol)
{
    const AGridCell* pCell = GetCell(nRow, nCol);
    return pCell ? CString(pCell->szText.View()) : CString();
}

// A null pointer empties the cell. The text ends at its first zero byte.
BOOL CGridCtrl::SetItemText(int nRow, int nCol, LPCTSTR str)
{
    AGridCell* pCell = GetCell(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;
    pCell->szText = str;
    return TRUE;
}

// Gives 0 for a missing cell, so the searches of GetNextItem simply find no match there.
UINT CGridCtrl::GetItemState(int nRow, int nCol) const
{
    const AGridCell* pCell = GetCell(nRow, nCol);
    return pCell ? pCell->state : 0;
}

// Replaces all state bits; to change one, combine it with GetItemState first, as SetModified does.
// The map is touched only when the selected bit really changes, and its key uses the display
// column.
BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT state)
{
    AGridCell* pCell = GetCell(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;
    const ULONGLONG key = GridCellKey(nRow, nCol);
    if ((pCell->state & GVIS_SELECTED) && !(state & GVIS_SELECTED))
        m_SelectedCellMap.erase(key);
    else if (!(pCell->state & GVIS_SELECTED) && (state & GVIS_SELECTED))
        m_SelectedCellMap[key] = AGridCellId(nRow, nCol);
    pCell->state = state;
    return TRUE;
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    const AGridCell* pCell = GetCell(nRow, nCol);
    return pCell ? pCell->nFormat : 0;
}

BOOL CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat)
{
    AGridCell* pCell = GetCell(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;
    pCell->nFormat = nFormat;
    return TRUE;
}

// -1 stands for both a cell without an image and a missing cell.
int CGridCtrl::GetItemImage(int nRow, int nCol) const
{
    const AGridCell* pCell = GetCell(nRow, nCol);
    return pCell ? pCell->GetImage() : -1;
}

BOOL CGridCtrl::SetItemImage(int nRow, int nCol, int nImage)
{
    AGridCell* pCell = GetCell(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;
    pCell->SetImage(nImage);
    return TRUE;
}

LPARAM CGridCtrl::GetItemData(int nRow, int nCol) const
{
    const AGridCell* pCell = GetCell(nRow, nCol);
    return pCell ? pCell->GetData() : 0;
}

BOOL CGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam)
{
    AGridCell* pCell = GetCell(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;
    pCell->SetData(lParam);
    return TRUE;
}

// A missing cell gives 0, which is black, and not CLR_DEFAULT.
COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
    const AGridCell* pCell = GetCell(nRow, nCol);
    return pCell ? pCell->GetBkColour() : 0;
}

BOOL CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF cr)
{
    AGridCell* pCell = GetCell(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;
    pCell->SetBkColour(cr);
    return TRUE;
}

COLORREF CGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
    const AGridCell* pCell = GetCell(nRow, nCol);
    return pCell ? pCell->GetFgColour() : 0;
}

BOOL CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF cr)
{
    AGridCell* pCell = GetCell(nRow, nCol);
    if (pCell == nullptr)
        return FALSE;
    pCell->SetFgColour(cr);
    return TRUE;
}

// Never null: a missing cell or one without its own font gives the grid font. The pointer is
// borrowed, so it must not be freed or kept past a font change.
const LOGFONT* CGridCtrl::GetItemFont(int nRow, int nCol) const
{
    const AGridCell* pCell = GetCell(nRow, nCol);
    if (pCell == nullptr || !pCell->GetOwnFont())
        return &m_Logfont;
    return pCell->GetOwnFont().get();
}

BOOL CGridCtrl::SetItemFont(int nRow, int nCol, const LOGFONT* lf)
{
    AGridCell* pCell = GetCell(nRow, nCol);
    if (pCell == nullptr || lf == nullptr)
        return FALSE;
    // A font equal to the grid's is stored as none, so the cell follows the grid font description
    // from then on. The comparison takes every byte, including those behind the end of the face
    // name.
    if (std::memcmp(lf, &m_Logfont, sizeof(LOGFONT)) == 0)
        pCell->SetOwnFont(nullptr);
    else
        pCell->SetOwnFont(ShareFont(*lf));
    return TRUE;
}

// Returns the pooled description equal to lf, or adds one. A use count of 1 means that only the
// pool still holds a font; the pointer returned here raises the count, so the font survives the
// next call while a cell keeps it.
std::shared_ptr<const LOGFONT> CGridCtrl::ShareFont(const LOGFONT& lf)
{
    // Fonts that are no longer used by any cell leave the pool on the way.
    std::erase_if(m_fonts, [](const std::shared_ptr<const LOGFONT>& p) { return p.use_count() == 1; });
    for (const auto& pFont : m_fonts)
        if (std::memcmp(pFont.get(), &lf, sizeof(LOGFONT)) == 0)
            return pFont;
    m_fonts.push_back(std::make_shared<const LOGFONT>(lf));
    return m_fonts.back();
}

// With the auto filter on, row 1 can be edited in every column, even when the grid is not editable
// or the cell is read-only.
BOOL CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    if (m_bAutoFilter && nRow == 1 && nCol >= 0 && nCol < m_nCols)
        return TRUE;
    return m_bEditable && !(GetItemState(nRow, nCol) & GVIS_READONLY);
}

// Finds the next cell in the given direction that has at least one of the wanted state bits;
// without any wanted bit nothing matches.
AGridCellId CGridCtrl::GetNextItem(AGridCellId cell, UINT nFlags) const
{
    // The low 8 bits of the flags are state bits, matching the width of a cell's state.
    const UINT wanted = nFlags & 0xFF;
    auto matches = [&](int row, int col) { return (GetItemState(row, col) & wanted) != 0; };

    // All bits of GVNI_ALL must be present, and this is tested first so that single directions do
    // not land here.
    if ((nFlags & GVNI_ALL) == GVNI_ALL)
    {
        // Reads on row by row. With 1 fixed column, a search from (3, 2) starts at (3, 3) and
        // continues at (4, 1); from (-1, -1) it starts at the first cell outside the fixed parts.
        int row = cell.row <= 0 ? m_nFixedRows : cell.row;
        int col = cell.col <= 0 ? m_nFixedCols : cell.col + 1;
        for (; row < m_nRows; ++row, col = m_nFixedCols)
            for (; col < m_nCols; ++col)
                if (matches(row, col))
                    return AGridCellId(row, col);
    }
    else if ((nFlags & GVNI_BELOW) && (nFlags & GVNI_TORIGHT))
    {
        // Searches a block instead of reading on: from (2, 3) each row from 2 down is searched
        // from column 4.
        for (int row = cell.row <= 0 ? m_nFixedRows : cell.row; row < m_nRows; ++row)
            for (int col = cell.col + 1 <= 0 ? m_nFixedCols : cell.col + 1; col < m_nCols; ++col)
                if (matches(row, col))
                    return AGridCellId(row, col);
    }
    else if (nFlags & GVNI_ABOVE)
    {
        // Upward and leftward searches stop before the fixed rows and columns.
        for (int row = cell.row - 1; row >= m_nFixedRows; --row)
            if (matches(row, cell.col))
                return AGridCellId(row, cell.col);
    }
    else if (nFlags & GVNI_BELOW)
    {
        for (int row = cell.row + 1; row < m_nRows; ++row)
            if (matches(row, cell.col))
                return AGridCellId(row, cell.col);
    }
    else if (nFlags & GVNI_TOLEFT)
    {
        for (int col = cell.col - 1; col >= m_nFixedCols; --col)
            if (matches(cell.row, col))
                return AGridCellId(cell.row, col);
    }
    else if (nFlags & GVNI_TORIGHT)
    {
        for (int col = cell.col + 1; col < m_nCols; ++col)
            if (matches(cell.row, col))
                return AGridCellId(cell.row, col);
    }
    // (-1, -1) reports that nothing was found or no direction was given.
    return AGridCellId();
}

void CGridCtrl::SetModified(BOOL bModified, int nRow, int nCol)
{
    // A row or column of 0 or less addresses the grid's own flag, so cells in row 0 and column 0
    // cannot be marked one by one.
    if (nRow <= 0 || nCol <= 0)
        m_bModified = bModified;
    else if (bModified)
    {
        // Marking a cell also marks the grid, whereas clearing one cell leaves the grid's flag
        // alone, as other cells may still be modified.
        SetItemState(nRow, nCol, GetItemState(nRow, nCol) | GVIS_MODIFIED);
        m_bModified = TRUE;
    }
    else
        SetItemState(nRow, nCol, GetItemState(nRow, nCol) & ~GVIS_MODIFIED);

    // An unmodified grid has no modified cells, so SetModified(FALSE, -1, -1) clears every mark
    // and keeps the other state bits.
    if (!m_bModified)
        for (int row = 0; row < m_nRows; ++row)
            for (int col = 0; col < m_nCols; ++col)
                SetItemState(row, col, GetItemState(row, col) & ~GVIS_MODIFIED);
}

// ---- Selection ----

BOOL CGridCtrl::IsCellSelected(int nRow, int nCol) const
{
    // Answers from the map, without reading the cell, so it relies on selection changes going
    // through SetItemState.
    return m_SelectedCellMap.count(GridCellKey(nRow, nCol)) != 0;
}

// ---- Window hooks of the model ----

void CGridCtrl::InvalidateIfShown()
{
    // The counts may be set before the window exists, as the constructor does, and nothing is
    // repainted while drawing is switched off.
    if (GetSafeHwnd() != nullptr && m_bAllowDraw)
        Invalidate();
}

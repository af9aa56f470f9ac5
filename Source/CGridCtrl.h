// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl, the general grid control of the result view, the browse grid and the
// forms that edit column lists. This header holds its content model: the cell store (rows of
// AGridCell pointers), the row and column counts with their fixed (header) parts, row heights and
// column widths, the column order that maps display columns onto storage positions, the masked
// item accessors, sizing to content, the text and numeric sorts, moving columns and the row
// filter of the auto filter. The model works without a window (the browse thread and the tests
// use it so); window code only ever adds painting and input on top.
//
// Conventions: operations never throw and never show a message; a position outside the grid
// yields FALSE, -1, NULL, 0 or "". Setters do not repaint, callers invalidate. SetColumnWidth adds
// 20 pixels to every width it is given. Rows and columns are 0-based; row 0 is the header row.
//
// Sources: CGridCtrl.cpp (cell store, structure, item access), CGridCtrlSizing.cpp (sizes, text
// and cell extents, auto-size), CGridCtrlSort.cpp (sorts, header clicks, column order),
// CGridCtrlFilter.cpp (row filter). User-interface thread, except that the browse thread sets
// the counts, the row heights and auto-sizes while it fills a result (its caller keeps the
// user-interface thread off the grid meanwhile). No lock is taken.
#pragma once

#include "AGridCell.h"
#include "AGridCellId.h"
#include "AGridItem.h"
#include "AGridRow.h"

#include "core/CSize.h"
#include "ui/CFont.h"
#include "ui/CWnd.h"

#include <memory>
#include <unordered_map>
#include <vector>

// ---- Direction bits of GetNextItem (the low byte holds wanted GVIS_* state bits) ----
#define GVNI_ABOVE 0x0100
#define GVNI_BELOW 0x0200
#define GVNI_TOLEFT 0x0400
#define GVNI_TORIGHT 0x0800
#define GVNI_ALL (GVNI_BELOW | GVNI_TOLEFT | GVNI_TORIGHT)

class CDC;
class CFont;
class CImageList;
class CMyGridView;

class CGridCtrl : public CWnd
{
    DECLARE_DYNCREATE(CGridCtrl)
public:
    // Applies the counts through SetRowCount, SetColumnCount, SetFixedRowCount and
    // SetFixedColumnCount, in that order; copies the system's message font into the grid font
    // description.
    explicit CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    // Deletes every row and cell (DeleteAllItems).
    ~CGridCtrl() override;

    // ---- Cell store ----
    // The cell at the storage position of the display column; NULL outside the grid.
    AGridCell* GetCell(int nRow, int nCol) const;
    // Stores the pointer at the storage position; the old cell is not deleted. FALSE outside.
    BOOL SetCell(int nRow, int nCol, AGridCell* pCell);
    // A new cell: default fields, the format of the cell above (row > 0), the grid font.
    virtual AGridCell* CreateCell(int nRow, int nCol);
    // Clears the cell's state (leaving the selection) and its text, just before it is deleted.
    virtual void EmptyCell(AGridCell* pCell, int nRow, int nCol);
    // Storage position of a display column (the column order; the display index itself where the
    // order has no entry or an empty one).
    int GetStorageColumn(int nCol) const;

    // ---- Structure ----
    BOOL SetRowCount(int nRows);
    BOOL SetColumnCount(int nCols);
    BOOL SetFixedRowCount(int nFixedRows);
    BOOL SetFixedColumnCount(int nFixedCols);
    // Inserts a row before nRow (-1 appends) with the heading in column 0; its height fits the
    // heading in the semibold grid font. The new index, or -1.
    int InsertRow(LPCTSTR strHeading, int nRow = -1);
    BOOL DeleteRow(int nRow);
    // Deletes every row, cell and size; the column order, the sort state and settings stay.
    BOOL DeleteAllItems();
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    BOOL IsValid(int nRow, int nCol) const
    {
        return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols;
    }
    BOOL IsValid(const AGridCellId& cell) const { return IsValid(cell.row, cell.col); }

    // ---- Cell data (row and display column) ----
    BOOL GetItem(AGridItem* pItem);
    BOOL SetItem(const AGridItem* pItem);
    virtual CString GetItemText(int nRow, int nCol);
    BOOL SetItemText(int nRow, int nCol, LPCTSTR str);
    UINT GetItemState(int nRow, int nCol) const;
    // Stores the state; the selected-cell map follows the GVIS_SELECTED bit.
    BOOL SetItemState(int nRow, int nCol, UINT state);
    UINT GetItemFormat(int nRow, int nCol) const;
    BOOL SetItemFormat(int nRow, int nCol, UINT nFormat);
    int GetItemImage(int nRow, int nCol) const;
    BOOL SetItemImage(int nRow, int nCol, int nImage);
    LPARAM GetItemData(int nRow, int nCol) const;
    BOOL SetItemData(int nRow, int nCol, LPARAM lParam);
    COLORREF GetItemBkColour(int nRow, int nCol) const;
    BOOL SetItemBkColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    COLORREF GetItemFgColour(int nRow, int nCol) const;
    BOOL SetItemFgColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    // The cell's font, or the grid font description when there is no cell; valid until the
    // cell's font or the grid font changes.
    const LOGFONT* GetItemFont(int nRow, int nCol) const;
    BOOL SetItemFont(int nRow, int nCol, const LOGFONT* lf);
    // The first cell in the direction the flags give whose state has one of their wanted bits;
    // (-1, -1) when none.
    AGridCellId GetNextItem(AGridCellId cell, UINT nFlags) const;
    // Marks a cell modified (or clears its mark) and keeps the grid's modified flag; row or
    // column 0 or less sets only the flag. Clearing the flag clears every cell's mark.
    void SetModified(BOOL bModified = TRUE, int nRow = -1, int nCol = -1);
    BOOL GetModified() const { return m_bModified; }
    BOOL IsCellEditable(int nRow, int nCol) const;

    // ---- Focus and selection (the model half; painting and notifications come with the window) ----
    AGridCellId GetFocusCell() const { return m_idCurrentCell; }
    // Moves the focused bit to the new cell; returns the previous focus cell.
    AGridCellId SetFocusCell(AGridCellId cell);
    AGridCellId SetFocusCell(int nRow, int nCol) { return SetFocusCell(AGridCellId(nRow, nCol)); }
    // Clears the selected cells, keeps the previous selection selected, then selects the block
    // when it lies inside the grid.
    void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRedraw = FALSE);
    // No selection, no focus.
    void ResetSelectedRange();
    // Number of cells in the selected-cell map.
    int GetSelectedCount() const { return static_cast<int>(m_SelectedCellMap.size()); }
    BOOL IsCellSelected(int nRow, int nCol) const;

    // ---- Sizes ----
    int GetRowHeight(int nRow) const;
    BOOL SetRowHeight(int nRow, int height);
    int GetColumnWidth(int nCol) const;
    // Stores width + 20 pixels.
    BOOL SetColumnWidth(int nCol, int width);
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    long GetVirtualWidth() const;
    long GetVirtualHeight() const;

    // ---- Sizing to content (the width and height arrays directly, without SetColumnWidth's 20) ----
    BOOL AutoSizeColumn(int nCol);
    BOOL AutoSizeColumnByAll(int nCol);
    BOOL AutoSizeColumnByHeader(int nCol);
    BOOL AutoSizeColumnByData(int nCol);
    BOOL SetColumnWidth100(int nCol);
    void AutoSizeColumnsByAll();
    void AutoSizeColumnsByHeader();
    void AutoSizeColumnsByData();
    void SetAllColumnWidths100();
    BOOL AutoSizeRow(int nRow);
    // Every width and height becomes its largest cell extent.
    void AutoSize();
    // AutoSize for rows appended since the last pass: measures only rows nFirstRow to the last,
    // sets their heights and widens columns where these rows need it. After AutoSize, or after
    // this call for every earlier block, the result equals a full AutoSize.
    void AutoSizeNewRows(int nFirstRow);
    virtual CSize GetCellExtent(int nRow, int nCol, CDC* pDC);
    CSize GetTextExtent(LPCTSTR str, BOOL bSemiBold = FALSE);

    // ---- Sorting ----
    BOOL SortTextItems(int nCol, BOOL bAscending);
    // FALSE also when the user cancelled; the rows then stay in the order reached.
    BOOL SortNumericItems(int nCol, BOOL bAscending);
    virtual void OnFixedRowClick(AGridCellId& cell);
    virtual void OnFixedColumnClick(AGridCellId& cell);
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL GetSortAscending() const { return m_bAscending; }

    // ---- Column order and rows ----
    // Takes the source column's storage position out of the column order and puts it in at the
    // target display position. Widths stay where they are. Nothing for a column outside the grid.
    void MoveColumn(int nTarget, int nSource);
    // Finishes a header drag: moves the drag source column to the drop target column.
    void MoveDraggedColumn();
    BOOL IsColumnOrderIdentity() const;
    // Empties the column order and forgets the sort column.
    void ResetColumnOrder();
    const CStringArray& GetColumnOrder() const { return m_arColumnOrder; }
    // Writes the row numbers 1, 2, ... into the column of rows 1 to the last.
    void RenumberRows(int nCol);

    // ---- Row filter ----
    virtual void GetColumnFilter(int nCol, int& nOperator1, int& nOperator2, CString& strValue1,
                                 CString& strValue2, bool& bAnd, CString& strScript, CString& strFurther);
    // FALSE when the row was filtered out (its height is then 0).
    BOOL RowPassesFilter(int nRow);
    BOOL MatchFilterConditions(const CString& strValue, BOOL bNumeric, int nOperator1, int nOperator2,
                               const CString& strValue1, const CString& strValue2, BOOL bAnd,
                               const CString& strScript, int nRow, int nCol);
    // Reads a number as the filter and the numeric sort do: strtod in the C locale, 0 for text
    // that is no number.
    static double ReadNumber(LPCTSTR str);

    // ---- Simple settings ----
    void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
    BOOL IsEditable() const { return m_bEditable; }
    void SetListMode(BOOL bEnableListMode = TRUE) { m_bListMode = bEnableListMode; }
    BOOL GetListMode() const { return m_bListMode; }
    void EnableDragAndDrop(BOOL bAllow = TRUE) { m_bAllowDragAndDrop = bAllow; }
    void SetImageList(CImageList* pList) { m_pImageList = pList; }
    CImageList* GetImageList() const { return m_pImageList; }
    void SetLockedColumnCount(int nCount) { m_nLockedColumns = nCount; }
    int GetLockedColumnCount() const { return m_nLockedColumns; }
    void SetOwnerView(CMyGridView* pView) { m_pOwnerView = pView; }
    CMyGridView* GetOwnerView() const { return m_pOwnerView; }
    void SetAutoFilter(BOOL bAutoFilter) { m_bAutoFilter = bAutoFilter; }
    BOOL GetAutoFilter() const { return m_bAutoFilter; }
    void SetEditRefused(BOOL bRefused) { m_bEditRefused = bRefused; }
    BOOL GetEditRefused() const { return m_bEditRefused; }
    void SetRowResize(BOOL bResize = TRUE) { m_bAllowRowResize = bResize; }
    void SetColumnResize(BOOL bResize = TRUE) { m_bAllowColumnResize = bResize; }
    void SetHeaderSort(BOOL bSortOnClick = TRUE) { m_bSortOnClick = bSortOnClick; }
    void SetMoreRowsPending(BOOL bPending) { m_bMoreRowsPending = bPending; }
    BOOL GetMoreRowsPending() const { return m_bMoreRowsPending; }
    void SetTextColour(COLORREF clr) { m_crTextColour = clr; }
    void SetTextBkColour(COLORREF clr) { m_crTextBkColour = clr; }
    COLORREF GetTextColour() const { return m_crTextColour; }
    COLORREF GetTextBkColour() const { return m_crTextBkColour; }
    int GetDefaultRowHeight() const { return m_nDefaultRowHeight; }
    int GetDefaultColumnWidth() const { return m_nDefaultColumnWidth; }
    // The description every new cell's font starts from.
    const LOGFONT& GetGridFontDescription() const { return m_Logfont; }
    int GetMouseMode() const { return m_MouseMode; }

protected:
    // Mouse modes (what the left button is doing).
    enum eMouseModes
    {
        MOUSE_NOTHING = 0,
        MOUSE_SELECT_ALL = 1,
        MOUSE_SELECT_COL = 2,
        MOUSE_SELECT_ROW = 3,
        MOUSE_SELECT_CELLS = 4,
        MOUSE_OVER_ROW_DIVIDE = 6,
        MOUSE_SIZING_ROW = 7,
        MOUSE_OVER_COL_DIVIDE = 8,
        MOUSE_SIZING_COL = 9,
        MOUSE_PREPARE_EDIT = 10,
        MOUSE_PREPARE_DRAG = 11,
        MOUSE_DRAGGING = 12,
        MOUSE_PREPARE_COL_DRAG = 13,
        MOUSE_COL_DRAGGING = 14,
    };

    // Keeps the scroll bars in step with the sizes once the window exists (nothing before).
    void ResetScrollBars();
    // Invalidates the window when it exists and redraw is allowed.
    void InvalidateIfShown();
    // A shared copy of the font description for cells that have a font of their own.
    std::shared_ptr<const LOGFONT> ShareFont(const LOGFONT& lf);
    // Empties a cell of a row that is going, found by storage position.
    void EmptyStoredCell(int nRow, int nStorage);
    // Drops selected-cell entries that lie outside the grid.
    void ForgetSelectionOutside();

    // Sorting (CGridCtrlSort.cpp).
    BOOL SortItems(int nCol, BOOL bAscending, BOOL bNumeric);
    BOOL SortTextItems(int nCol, BOOL bAscending, int low, int high);
    BOOL SortNumericItems(int nCol, BOOL bAscending, int low, int high);
    void SwapRows(int nRow1, int nRow2);

    // Sizing (CGridCtrlSizing.cpp): measures with a DC of its own; nullptr when none can be had.
    BOOL OpenMeasuringDC(CDC& dc) const;
    // The font for a description, made once per description and kept for later measuring.
    CFont* MeasuringFont(const LOGFONT& lf);
    int LargestExtentWidth(int nCol, int nFirstRow, CDC* pDC);

    // ---- Cell store ----
    int m_nRows = 0;
    int m_nFixedRows = 0;
    int m_nCols = 0;
    int m_nFixedCols = 0;
    std::vector<AGridRow*> m_RowData; // index = row
    std::vector<UINT> m_arRowHeights; // index = row
    std::vector<UINT> m_arColWidths;  // index = display column
    int m_nDefaultRowHeight = 10;
    int m_nDefaultColumnWidth = 30;
    int m_nMargin = 0;
    LOGFONT m_Logfont{};                                 // grid font description
    std::vector<std::shared_ptr<const LOGFONT>> m_fonts; // pool of the cells' own fonts
    std::vector<std::pair<LOGFONT, std::unique_ptr<CFont>>> m_measuringFonts;
    AGridCellId m_idCurrentCell; // focus cell
    // Selected cells, keyed by the whole (row, column) pair.
    std::unordered_map<ULONGLONG, AGridCellId> m_SelectedCellMap;
    std::unordered_map<ULONGLONG, AGridCellId> m_PrevSelectedCellMap;
    CStringArray m_arColumnOrder; // storage column of each display column, as decimal text
    int m_nLockedColumns = 0;

    // ---- Settings ----
    BOOL m_bEditable = TRUE;
    BOOL m_bListMode = FALSE;
    BOOL m_bAllowDragAndDrop = FALSE;
    BOOL m_bModified = FALSE;
    BOOL m_bAutoFilter = FALSE;
    BOOL m_bEditRefused = FALSE;
    BOOL m_bAllowDraw = TRUE;
    BOOL m_bAllowSelection = TRUE;
    BOOL m_bSingleRowSelection = FALSE;
    CMyGridView* m_pOwnerView = nullptr;
    CImageList* m_pImageList = nullptr;
    COLORREF m_crTextColour = CLR_DEFAULT;
    COLORREF m_crTextBkColour = CLR_DEFAULT;

    // ---- Mouse, sorting and moving columns ----
    int m_MouseMode = MOUSE_NOTHING;
    BOOL m_bAllowRowResize = TRUE;
    BOOL m_bAllowColumnResize = TRUE;
    BOOL m_bSortOnClick = TRUE;
    int m_nSortColumn = -1;
    BOOL m_bAscending = TRUE;
    BOOL m_bMoreRowsPending = FALSE;
    AGridCellId m_CurCol;  // drag source header cell while a column is moved
    AGridCellId m_LastCol; // drop target header cell
    CString m_strFilterCellText;
};

// Selected-cell map key: the whole (row, column) pair.
inline ULONGLONG GridCellKey(int nRow, int nCol)
{
    return (static_cast<ULONGLONG>(static_cast<UINT>(nRow)) << 32) | static_cast<UINT>(nCol);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl, the general grid control of the result view, the browse grid and the
// forms that edit column lists. This header holds its content model: the cell store (rows of
// cells in place, see AGridRow and AGridCell), the row and column counts with their fixed (header) parts, row
// heights and column widths, the column order that maps display columns onto storage positions, the masked
// item accessors, sizing to content, the text and numeric sorts, moving columns and the row
// filter of the auto filter. The model works without a window (the browse thread and the tests
// use it so); window code only ever adds painting and input on top.
//
// Conventions: operations never throw and never show a message; a position outside the grid
// yields FALSE, -1, NULL, 0 or "". Setters do not repaint, callers invalidate. SetColumnWidth adds
// 20 pixels to every width it is given. Rows and columns are 0-based; row 0 is the header row.
//
// The window ("MFCGridCtrl") paints fixed and scrolling cells through a memory DC, keeps both
// scroll bars, tells its owner view (AGridOwnerView) which row scrolling brought to the top, moves
// the focus cell by the keyboard, extends selections and copies, cuts and pastes tab- and
// line-feed-separated text through the clipboard. Its notifications go to the owner window as
// WM_NOTIFY with an AGridNotify record (GVN_* codes).
//
// Sources: CGridCtrl.cpp (cell store, structure, item access), CGridCtrlSizing.cpp (sizes, text
// and cell extents, auto-size), CGridCtrlSort.cpp (sorts, header clicks, column order),
// CGridCtrlFilter.cpp (row filter), CGridCtrlWnd.cpp (window class, creation, font, colours,
// notifications), CGridCtrlPaint.cpp (painting and cell geometry), CGridCtrlScroll.cpp (scroll
// bars and scrolling), CGridCtrlKeys.cpp (keyboard, focus, selection, clipboard). User-interface thread,
// except that the browse thread sets the counts, the row heights and auto-sizes while it fills a result (its
// caller keeps the user-interface thread off the grid meanwhile). No lock is taken.
#pragma once

#include "GridCtrl/AGridCell.h"
#include "GridCtrl/AGridCellId.h"
#include "GridCtrl/AGridCellRange.h"
#include "GridCtrl/AGridItem.h"
#include "GridCtrl/AGridRow.h"

#include "core/CSize.h"
#include "ui/CFont.h"
#include "ui/CImageList.h"
#include "ui/CWnd.h"
#include "ui/OleDragDrop.h"
#include "ui/WinListView.h"

#include <memory>
#include <unordered_map>
#include <string>
#include <vector>

// ---- Direction bits of GetNextItem (the low byte holds wanted GVIS_* state bits) ----
#define GVNI_ABOVE 0x0100
#define GVNI_BELOW 0x0200
#define GVNI_TOLEFT 0x0400
#define GVNI_TORIGHT 0x0800
#define GVNI_ALL (GVNI_BELOW | GVNI_TOLEFT | GVNI_TORIGHT)

// Which grid lines are drawn.
#define GVL_NONE 0
#define GVL_HORZ 1
#define GVL_VERT 2
#define GVL_BOTH 3

// ---- Notification codes of the grid (WM_NOTIFY to the owner window, with an AGridNotify) ----
#define GVN_SELCHANGING LVN_ITEMCHANGING      // the focus cell is about to change: the old one
#define GVN_SELCHANGED LVN_ITEMCHANGED        // the focus cell has changed: the new one
#define GVN_BEGINLABELEDIT LVN_BEGINLABELEDIT // a cell is about to be changed
#define GVN_ENDLABELEDIT LVN_ENDLABELEDIT     // a cell's change has ended
#define GVN_BEGINDRAG LVN_BEGINDRAG           // a drag of the selection starts: its top-left cell

// The record of every grid notification; the grid does not read the owner's answer.
struct AGridNotify
{
    NMHDR hdr;
    int iRow;
    int iColumn;
};

// The grid's timer that scrolls while a mouse selection leaves the window.
#define GRID_AUTOSCROLL_TIMER 513

class AGridOwnerView;
class CCmdUI;
class CDC;
class CFont;
class COleDataObject;
class COleDataSource;
class CScrollBar;
class CGridDropTarget;
class CTitleTip;
class InPlaceList;

class CGridCtrl : public CWnd
{
    DECLARE_DYNCREATE(CGridCtrl)
public:
    // Applies the counts through SetRowCount, SetColumnCount, SetFixedRowCount and
    // SetFixedColumnCount, in that order; copies the system's message font into the grid font
    // description.
    explicit CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    // Deletes every row and cell (DeleteAllItems) and destroys the window.
    ~CGridCtrl() override;

    // ---- Window ----
    // Creates the child window of class "MFCGridCtrl" in a parent that must be a window; sizes the
    // height and width arrays to the counts with the default sizes and resets the scroll bars.
    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID,
                DWORD dwStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
    // Registers the window class once per process.
    BOOL RegisterWindowClass();
    // Switches painting and scroll-bar updates off and on; on again repaints the whole window.
    void SetRedraw(BOOL bAllowDraw, BOOL bResetScrollBars = FALSE);
    BOOL GetRedraw() const { return m_bAllowDraw; }
    // Paints one cell now (with its grid lines when it scrolls); FALSE when redraw is off or the
    // cell is not visible. Without a DC the window's own is used.
    BOOL RedrawCell(int nRow, int nCol, CDC* pDC = nullptr);
    BOOL RedrawCell(const AGridCellId& cell, CDC* pDC = nullptr)
    {
        return RedrawCell(cell.row, cell.col, pDC);
    }
    // Sends WM_NOTIFY with an AGridNotify to the owner window; 0 when either is no window.
    LRESULT SendMessageToParent(int nRow, int nCol, int nMessage);

    // ---- Geometry (client coordinates; cell rectangles are inclusive) ----
    BOOL IsValid(const AGridCellRange& range) const { return range.IsValid(m_nRows, m_nCols); }
    BOOL GetCellOrigin(int nRow, int nCol, LPPOINT p);
    BOOL GetCellOrigin(const AGridCellId& cell, LPPOINT p) { return GetCellOrigin(cell.row, cell.col, p); }
    BOOL GetCellRect(int nRow, int nCol, LPRECT pRect);
    BOOL GetCellRect(const AGridCellId& cell, LPRECT pRect) { return GetCellRect(cell.row, cell.col, pRect); }
    BOOL GetTextRect(int nRow, int nCol, LPRECT pRect);
    // The cell under a client point; -1 in a coordinate outside the cells (or on a fixed cell
    // when bAllowFixedCellCheck is FALSE).
    AGridCellId GetCellFromPt(int x, int y, BOOL bAllowFixedCellCheck = TRUE);
    AGridCellId GetCellFromPt(CPoint point, BOOL bAllowFixedCellCheck = TRUE)
    {
        return GetCellFromPt(point.x, point.y, bAllowFixedCellCheck);
    }
    // The client point of the last right-button press (the result view's context menu reads it).
    CPoint GetRightClickPoint() const { return m_RightClickPoint; }
    // The scrolling cell at the top left of the scrolled area.
    AGridCellId GetTopLeftNonFixedCell();
    // The scrolling cells that are at least partly shown; pRect receives (0, 0, right, bottom) of
    // the cells' area.
    AGridCellRange GetVisibleNonFixedCellRange(LPRECT pRect = nullptr);
    void EnsureVisible(int nRow, int nCol);
    void EnsureVisible(const AGridCellId& cell) { EnsureVisible(cell.row, cell.col); }
    BOOL IsCellVisible(int nRow, int nCol);
    BOOL IsCellVisible(const AGridCellId& cell) { return IsCellVisible(cell.row, cell.col); }

    // ---- Scroll bars ----
    int GetScrollPos32(int nBar, BOOL bGetTrackPos = FALSE);
    BOOL SetScrollPos32(int nBar, int nPos, BOOL bRedraw = TRUE);
    // The highest positions that ResetScrollBars last set (0 without anything to scroll).
    int GetVertScrollMax() const { return m_nVScrollMax; }
    int GetHorzScrollMax() const { return m_nHScrollMax; }
    // Keeps the scroll bars in step with the sizes once the window exists (nothing before, nor
    // while redraw is off).
    void ResetScrollBars();

    // ---- Cell store ----
    // The cell at the storage position of the display column; NULL outside the grid.
    AGridCell* GetCell(int nRow, int nCol) const;
    // Moves the contents of *pCell (text, state, format, attributes) into the cell at the storage
    // position, whose own contents go; *pCell is left empty and stays the caller's. FALSE
    // outside or without a cell. A cell pointer stays valid while its row lives and the column
    // count does not change (sorting, inserting and deleting other rows keep it).
    BOOL SetCell(int nRow, int nCol, AGridCell* pCell);
    // A new cell of the caller's (delete it): default fields, the format of the cell above
    // (row > 0), the grid font. The grid's own rows make their cells in place the same way.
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

    // ---- Focus and selection ----
    AGridCellId GetFocusCell() const { return m_idCurrentCell; }
    // Moves the focused bit to the new cell, repaints both cells and the headers of their rows
    // and columns, and notifies GVN_SELCHANGING (old cell) and GVN_SELCHANGED (new cell); returns
    // the previous focus cell.
    AGridCellId SetFocusCell(AGridCellId cell);
    AGridCellId SetFocusCell(int nRow, int nCol) { return SetFocusCell(AGridCellId(nRow, nCol)); }
    // Clears the selected cells, keeps the previous selection selected, then selects the block
    // when it lies inside the grid; repaints only the cells whose selected bit changed (at once
    // with bForceRedraw, else through invalidation).
    void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRedraw = FALSE);
    void SetSelectedRange(const AGridCellRange& r, BOOL bForceRedraw = FALSE)
    {
        SetSelectedRange(r.minRow, r.minCol, r.maxRow, r.maxCol, bForceRedraw);
    }
    // No selection, no focus.
    void ResetSelectedRange();
    // Number of cells in the selected-cell map.
    int GetSelectedCount() const { return static_cast<int>(m_SelectedCellMap.size()); }
    BOOL IsCellSelected(int nRow, int nCol) const;
    // The smallest block holding every selected cell; not valid when nothing is selected.
    AGridCellRange GetSelectedCellRange() const;
    // Shows every cell selected (one flag; the cells' states are not touched).
    void SelectAllCells();
    BOOL IsAllSelected() const { return m_bAllSelected; }
    // Selection gestures from the selection start cell to the cell, by mouse mode.
    void OnSelecting(const AGridCellId& cell);
    void SelectColumns(AGridCellId cell);
    void SelectRows(AGridCellId cell);
    void SelectCells(AGridCellId cell);
    // Flips the image (0 <-> 1) of column nImageCol in the rows of the selected cells of column
    // nColIndex + 1, or of row nRow alone.
    void ToggleSelectedImages(int nImageCol, int nColIndex, int nRow = -1);
    void EnableSelection(BOOL bEnable = TRUE)
    {
        ResetSelectedRange();
        m_bAllowSelection = bEnable;
    }
    BOOL IsSelectable() const { return m_bAllowSelection; }
    void SetSingleRowSelection(BOOL bSingle = TRUE) { m_bSingleRowSelection = bSingle; }
    void SetHandleTabKey(BOOL bHandleTab = TRUE) { m_bHandleTabKey = bHandleTab; }

    // ---- Clipboard ----
    // Empties every selected editable cell (each between GVN_BEGINLABELEDIT and GVN_ENDLABELEDIT)
    // and marks it modified.
    virtual void CutSelectedText();
    // A new data source with the selected block as tab- and line-feed-separated CF_TEXT (an empty
    // selected cell gives one blank, an unselected cell of the block nothing); the caller owns it.
    // Null when nothing is selected.
    virtual COleDataSource* CopyTextFromGrid();
    // Puts the CF_TEXT of the data object into the cells from the start cell on: one row per
    // line, one column per field (fields split at tabs, commas and line feeds; empty fields are
    // skipped), trimmed. Cells that are not editable, and fields that fall outside, are skipped.
    // FALSE when the start cell is not valid and editable or the data has no text.
    virtual BOOL PasteTextToGrid(AGridCellId cell, COleDataObject* pDataObject);
    // The data object's CF_TEXT up to its first zero; FALSE when it holds none.
    static BOOL ReadDataObjectText(COleDataObject* pDataObject, std::string& text);
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    virtual void OnEditSelectAll();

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
    // this call for every earlier block, the result equals a full AutoSize. Column widths follow
    // the first kWidthMeasuredRows rows only; row heights cover every row.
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
    BOOL IsSorting() const { return m_bSorting; }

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
    CStringArray& GetColumnOrder() { return m_arColumnOrder; }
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
    // The view told about vertical scrolling; the grid does not own it.
    void SetOwnerView(AGridOwnerView* pView) { m_pOwnerView = pView; }
    AGridOwnerView* GetOwnerView() const { return m_pOwnerView; }
    void SetNotifyOwnerOnScroll(BOOL bNotify = TRUE) { m_bNotifyOwnerOnScroll = bNotify; }
    // Whether the title tip window is made with the grid window.
    void EnableTitleTips(BOOL bEnable = TRUE) { m_bTitleTips = bEnable; }
    BOOL GetTitleTips() const { return m_bTitleTips; }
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
    void SetFixedTextColour(COLORREF clr) { m_crFixedTextColour = clr; }
    void SetFixedBkColour(COLORREF clr) { m_crFixedBkColour = clr; }
    COLORREF GetFixedTextColour() const { return m_crFixedTextColour; }
    COLORREF GetFixedBkColour() const { return m_crFixedBkColour; }
    void SetGridColour(COLORREF clr) { m_crGridColour = clr; }
    COLORREF GetGridColour() const { return m_crGridColour; }
    // GVL_NONE, GVL_HORZ, GVL_VERT or GVL_BOTH.
    void SetGridLines(int nWhichLines = GVL_BOTH) { m_nGridLines = nWhichLines; }
    int GetGridLines() const { return m_nGridLines; }
    void SetSortColumn(int nCol, BOOL bAscending = TRUE)
    {
        m_nSortColumn = nCol;
        m_bAscending = bAscending;
    }
    UINT GetMouseScrollLines() const { return m_nRowsPerWheelNotch; }
    int GetDefaultRowHeight() const { return m_nDefaultRowHeight; }
    int GetDefaultColumnWidth() const { return m_nDefaultColumnWidth; }
    // The description every new cell's font starts from.
    const LOGFONT& GetGridFontDescription() const { return m_Logfont; }
    int GetMouseMode() const { return m_MouseMode; }

    // ---- Painting (virtual slots of derived grids) ----
    virtual void OnDraw(CDC* pDC);
    virtual BOOL DrawFixedCell(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBk = FALSE);
    virtual BOOL DrawCell(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBk = FALSE);
    // ---- Editing in place (CGridCtrlEdit.cpp) ----
    // Starts editing a valid, editable cell in place (after scrolling it into view): notifies
    // GVN_BEGINLABELEDIT and opens the editor of the cell's kind over it. nChar is the character
    // typed, VK_LBUTTON for the mouse, or the key that moved on from the previous cell.
    virtual void EditCell(int nRow, int nCol, UINT nChar);
    // Stores the text of an edit that ended: marks the cell modified when the text changed. Sets
    // the edit-refused flag when the cell no longer exists.
    virtual void EndEditCell(int nRow, int nCol, CString str);
    // The editors; each owns itself once made.
    virtual void CreateInPlaceEdit(CRect* pRect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                   UINT nChar);
    virtual void CreateInPlaceList(CRect* pRect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                   const CStringArray& Items, LPCTSTR szText, UINT nChar);
    virtual void CreateInPlaceCheckBox(CRect* pRect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                       LPCTSTR szText, UINT nChar);
    // Hooks of the in-place list (nothing in the plain grid).
    virtual void OnInPlaceListDropDown(InPlaceList* pList, int nRow, int nCol);
    virtual void OnInPlaceListSelChange(InPlaceList* pList, int nRow, int nCol);
    virtual void OnInPlaceListSpare(InPlaceList* pList, int nRow, int nCol);
    // The text a filter-row cell had when a double click started its editing.
    const CString& GetFilterCellText() const { return m_strFilterCellText; }
    CTitleTip* GetTitleTip() const { return m_pTitleTip.get(); }

    // ---- Drag and drop (CGridCtrlDrag.cpp) ----
    // Drags the selected cells' text out (copy or move); a move empties them afterwards.
    virtual void OnBeginDrag();
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // The column-drag feedback while a header is dragged to (x, y).
    void OnDragColumn(int x, int y);
    BOOL MouseOverRowResizeArea(CPoint point);
    BOOL MouseOverColumnResizeArea(CPoint point);

protected:
    DECLARE_MESSAGE_MAP()

    void PreSubclassWindow() override;

    // Message handlers.
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnSetFont(WPARAM hFont, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM hFont, LPARAM lParam);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The steps of a key press (CGridCtrlKeys.cpp): Ctrl+A, X, C and V run the edit commands;
    // KeyTargetCell moves next (the focus cell) as the navigation key says, or empties the focus
    // cell for Delete, and is FALSE for a key left to the window's default handling (any other
    // key, and Tab at the grid's first or last cell); FocusCellByKey selects and focuses the new
    // cell and scrolls it into view.
    void RunEditShortcut(UINT nChar);
    BOOL KeyTargetCell(UINT nChar, BOOL bShift, AGridCellId& next, BOOL& bChangeLine);
    void ClearFocusCell();
    BOOL TabTargetCell(BOOL bShift, AGridCellId& next, BOOL& bChangeLine);
    // Page Down (bDown) or Page Up: scrolls a page and answers the row the focus moves to.
    int PageTargetRow(BOOL bDown, int nRow);
    void FocusCellByKey(const AGridCellId& next, UINT nChar, BOOL bShift, BOOL bChangeLine);
    void ScrollAfterKey(UINT nChar, BOOL bShift, BOOL bChangeLine);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    // Passed to the owner view (which resets its cursor); 0 without one.
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // The steps of a mouse move (CGridCtrlMouse.cpp): without the left button, the cursor over
    // a divider and the title tip; with it, the move of the mouse mode (selecting, sizing,
    // dragging), FALSE when a selecting move is on no cell (the move is then not remembered).
    void HoverMove(CPoint point);
    BOOL ButtonMove(CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnEndInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult);
    // Sets a cursor through AUtil (the macro recorder's cursor while recording).
    void SetMouseCursor(LPCTSTR lpszStandardID);
    // Inverts the resize tracking line at x (columns) or y (rows).
    void InvertTrackingLine(BOOL bColumn, int nPos);
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditSelectAll(CCmdUI* pCmdUI);
    // The message map's entries for the clipboard commands: they call the virtual operations.
    afx_msg void OnEditCutCommand() { OnEditCut(); }
    afx_msg void OnEditCopyCommand() { OnEditCopy(); }
    afx_msg void OnEditPasteCommand() { OnEditPaste(); }
    afx_msg void OnEditSelectAllCommand() { OnEditSelectAll(); }

    // The colours, images and wheel lines of a new grid (CGridCtrlWnd.cpp).
    void SetWindowDefaults();
    // Gives the window a font made from the grid font description (as WM_SETFONT without
    // redraw) and resets the scroll bars.
    void SetGridFontFromDescription();

    // Painting helpers (CGridCtrlPaint.cpp).
    void EraseBkgnd(CDC* pDC);
    // The font of a cell description, bold (weight 600) when asked; kept by the grid.
    CFont* CellFont(const LOGFONT& lf, BOOL bSemiBold);
    // The row colour of even rows when the browser's preferences ask for one, else -1.
    long long AlternateRowColour() const;
    // The header cells of a row (fixed columns) and of a column (fixed rows), repainted.
    void RedrawFixedCellsOf(int nRow, int nCol, BOOL bRowChanged, BOOL bColChanged);
    // Whether copy and cut take the cell: a selected cell, or any scrolling cell while the whole
    // grid is selected.
    BOOL IsCellCopied(int nRow, int nCol) const;
    // Repaints a cell whose selected bit changed: at once on pDC, else through invalidation.
    void RepaintSelectionChange(int nRow, int nCol, CDC* pDC);

    // Row tops (CGridCtrlSizing.cpp): the distance of a row's top from the top of row 0,
    // kept as running sums that are extended on demand and cut back when a height changes.
    long long RowTop(int nRow) const;
    // The first row from nFirst on whose top is at least y below nFirst's top; the last row
    // when none is.
    int RowAtOffset(int nFirst, long long y) const;
    void RowHeightsChanged(int nFromRow);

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

    // Invalidates the window when it exists and redraw is allowed.
    void InvalidateIfShown();
    // A shared copy of the font description for cells that have a font of their own.
    std::shared_ptr<const LOGFONT> ShareFont(const LOGFONT& lf);
    // Empties a cell of a row that is going, found by storage position.
    void EmptyStoredCell(int nRow, int nStorage);
    // Gives a new cell its first fields (the format of the cell above, row > 0).
    void InitCell(AGridCell* pCell, int nRow, int nCol);
    // InitCell for the cells of a row from storage position nFirstCell on.
    void InitRow(int nRow, int nFirstCell);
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
    int PlainCellHeight(BOOL bSemiBold, CDC* pDC);

    // ---- Cell store ----
    int m_nRows = 0;
    int m_nFixedRows = 0;
    int m_nCols = 0;
    int m_nFixedCols = 0;
    std::vector<AGridRow> m_RowData;  // index = row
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
    BOOL m_bAllSelected = FALSE;
    BOOL m_bHandleTabKey = TRUE;
    BOOL m_bTitleTips = TRUE;
    BOOL m_bNotifyOwnerOnScroll = TRUE;
    AGridOwnerView* m_pOwnerView = nullptr;
    CImageList* m_pImageList = nullptr;
    AGridCellId m_SelectionStartCell;

    // ---- Window ----
    COLORREF m_crTextColour = CLR_DEFAULT;
    COLORREF m_crTextBkColour = CLR_DEFAULT;
    COLORREF m_crFixedTextColour = CLR_DEFAULT;
    COLORREF m_crFixedBkColour = CLR_DEFAULT;
    COLORREF m_crShadow = CLR_DEFAULT;
    COLORREF m_crGridColour = RGB(192, 192, 192);
    COLORREF m_crWindowText = 0; // the system colours the defaults were taken from
    COLORREF m_crWindowColour = 0;
    COLORREF m_cr3DFace = 0;
    COLORREF m_crShadowSys = 0;
    int m_nGridLines = GVL_BOTH;
    UINT m_nRowsPerWheelNotch = 3;
    int m_nVScrollMax = 0;
    int m_nHScrollMax = 0;
    CFont m_Font;             // the window's font (WM_GETFONT)
    CImageList m_CheckImages; // 15 x 15: unchecked, checked
    CImageList m_SortImages;  // 8 x 7: descending, ascending
    CImageList m_DropImages;  // 10 x 9: column drop markers
    UINT_PTR m_nTimerID = 0;  // the auto-scroll timer while it runs
    UINT m_nTimerInterval = 25;
    int m_nResizeCaptureRange = 3;
    mutable std::vector<long long> m_rowTops; // m_rowTops[i]: top of row i; valid entries only

    // ---- Mouse, sorting and moving columns ----
    int m_MouseMode = MOUSE_NOTHING;
    BOOL m_bAllowRowResize = TRUE;
    BOOL m_bAllowColumnResize = TRUE;
    BOOL m_bSortOnClick = TRUE;
    int m_nSortColumn = -1;
    BOOL m_bAscending = TRUE;
    BOOL m_bMoreRowsPending = FALSE;
    BOOL m_bSorting = FALSE; // a sort runs (and pumps messages): no second one starts
    AGridCellId m_CurCol;    // drag source header cell while a column is moved
    AGridCellId m_LastCol;   // drop target header cell
    CString m_strFilterCellText;

    // ---- Mouse gestures, editing, drag and drop ----
    CPoint m_LeftClickDownPoint;
    AGridCellId m_LeftClickDownCell;
    CPoint m_LastMousePoint;
    CPoint m_CurrentMousePoint;
    CPoint m_RightClickPoint;
    AGridCellId m_LastDragOverCell; // cell under the last drop-target callback
    BOOL m_bColumnDragActive = FALSE;
    BOOL m_bFirstColumnDragMove = TRUE;
    CPoint m_ColumnDragStart;
    CRect m_rectDragStartHeader;
    CRect m_rectMovedHeader; // the dragged header as drawn while a column moves
    BOOL m_bDropMarkerLeft = TRUE;
    std::unique_ptr<CTitleTip> m_pTitleTip;
    std::unique_ptr<CGridDropTarget> m_pDropTarget;
};

// Selected-cell map key: the whole (row, column) pair.
inline ULONGLONG GridCellKey(int nRow, int nCol)
{
    return (static_cast<ULONGLONG>(static_cast<UINT>(nRow)) << 32) | static_cast<UINT>(nCol);
}

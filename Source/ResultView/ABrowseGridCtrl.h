// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: ABrowseGridCtrl, the grid of a result view (CMyGridView). Once the view has run a
// statement the grid is in result mode: the Delete key does nothing there (records are deleted
// by their own command), and the cells whose change was written to the database are listed
// ("row-column") until a commit gives them their colours back. The grid knows the server kind of
// the view's connection and whether a cell edit is open. User-interface thread only.
#pragma once

#include "GridCtrl/CGridCtrl.h"

#include "core/CString.h"
#include "core/CStringArray.h"

#include <array>
#include <vector>

class ABrowseGridCtrl : public CGridCtrl
{
    DECLARE_DYNCREATE(ABrowseGridCtrl)
public:
    static constexpr COLORREF kChangedCellBkColour = 0xAEAEFF;

    ABrowseGridCtrl();
    ~ABrowseGridCtrl() override;

    // Off at construction; the view's first run switches it on and it stays on.
    void SetResultMode(BOOL bResult) { m_bResultMode = bResult; }
    BOOL IsResultMode() const { return m_bResultMode; }
    // The server kind of the view's connection (selects the write-back routines).
    void SetServerKind(int nKind) { m_nEditServerKind = nKind; }
    int GetServerKind() const { return m_nEditServerKind; }
    // TRUE from the start of a cell edit in result mode until it ends.
    void SetEditing(BOOL bEditing) { m_bEditing = bEditing; }
    BOOL IsEditing() const { return m_bEditing; }
    int GetSelectedCellCount() const { return GetSelectedCount(); }

    // The cells whose change was written: entries "row-column".
    void AddChangedCell(int nRow, int nCol);
    CStringArray& GetChangedCells() { return m_ChangedCells; }
    void ClearChangedCells() { m_ChangedCells.RemoveAll(); }
    // Every listed cell gets the default text and background colours back; the list is emptied
    // and the grid repainted. An entry is split at the first "-" that is not its first character.
    void RestoreChangedCells();

    // Result mode only: an edit of an editable cell marks the grid as editing and keeps its text.
    void EditCell(int nRow, int nCol, UINT nChar) override;
    // In result mode a changed text is written through StoreCellChange; without a cell at the
    // position the edit is refused.
    void EndEditCell(int nRow, int nCol, CString str) override;
    // Writes a changed cell to the database through the owner view's update routine of the
    // server kind (nothing for the filter row, an unchanged text, other kinds or without owner
    // view). Success: the cell shows the (possibly read back) text in the changed colours and is
    // listed; failure: the old text comes back.
    void StoreCellChange(int nRow, int nCol, CString strNew, const CString& strOld);
    // The text a cell had before its edit, which StoreCellChange compares with; set by a writer
    // that changes a cell without an open edit (the edit-record dialog).
    void SetTextBeforeEdit(const CString& text) { m_strTextBeforeEdit = text; }
    // Result-mode paste: the text is split into lines at line ends and into fields at tabs
    // (empty fields kept, so every value stays in its column); each field goes to the cell at
    // its place from the start cell and is written like an edit. A cell whose write fails gets
    // its old text back.
    void PasteResultText(AGridCellId start, const CString& text);
    // Command 8770, result mode only: asks, then deletes the record of every row that holds a
    // selected cell, the highest row first, and reports the count.
    afx_msg void OnDeleteRecords();
    // The entries of rows below the deleted row move up one row; those of the row go.
    void RenumberChangedCells(int nDeletedRow);
    // The selected cells ordered by row, then column.
    std::vector<AGridCellId> GetSelectedCells() const;

    // In result mode cutting (and a move-drag, which cuts its source) would empty cells without
    // writing the database: it does nothing there.
    void CutSelectedText() override;
    BOOL PasteTextToGrid(AGridCellId cell, COleDataObject* pDataObject) override;
    static constexpr UINT kDeleteRecordsCommand = 8770;

    // ---- Auto filter (ABrowseGridCtrlFilter.cpp) ----
    // While the auto-filter mode is on, row 1 is the filter row: cell (1, c) holds "<none>",
    // "<empty>", "<User defined>" or a value that column c must equal. The user-defined filter of
    // each of the first 1024 columns is kept here; the dialog opened on timer 1077 edits it.
    static constexpr UINT kFilterTimerId = 1077;
    static constexpr UINT kApplyFilterMessage = WM_APP + 0x2F9;
    static constexpr int kFilterColumns = 1024;
    // The user-defined filter of the column (columns from 1024 on: the grid's "no filter").
    void GetColumnFilter(int nCol, int& nOperator1, int& nOperator2, CString& strValue1, CString& strValue2,
                         bool& bAnd, CString& strScript, CString& strName) override;
    // Stores the user-defined filter of a column below 1024 (others are ignored).
    void SetColumnFilter(int nCol, int nOperator1, int nOperator2, const CString& strValue1,
                         const CString& strValue2, BOOL bAnd, const CString& strScript,
                         const CString& strName);
    // Filter row only: the list offers "<none>", "<empty>", "<User defined>" and the distinct
    // non-empty texts of the column's visible rows; the text being edited is selected.
    void OnInPlaceListDropDown(InPlaceList* pList, int nRow, int nCol) override;
    // Filter row only: the chosen text becomes the column's filter and the filter is applied to
    // every row (pList null: apply the filter row as it stands; with a list the grid window
    // applies it from a posted message). "<User defined>" opens the dialog on timer 1077 instead. All pending
    // rows are read first. The rows are tested under a progress window that alone takes input (its Cancel or
    // Escape ends the test early); the visible rows are counted into the frame's row-count label.
    void OnInPlaceListSelChange(InPlaceList* pList, int nRow, int nCol) override;
    void OnInPlaceListSpare(InPlaceList*, int, int) override {}
    // The row numbers (column 0 from row 2 on) blue when bFiltered, else black.
    void ColourRowNumbers(BOOL bFiltered);
    // TRUE when some column's filter-row text is not "<none>".
    BOOL HasActiveFilter();
    // Every row hidden by the filter (height 0) is shown again.
    void ShowAllRows();
    // TRUE while the filter is being applied: no command may change the grid meanwhile.
    BOOL IsFiltering() const { return m_bFiltering; }

protected:
    // In result mode the Delete key is ignored; every other key is the grid's.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Timer 1077: the user-defined filter dialog for the column that chose "<User defined>";
    // other timers are the grid's.
    afx_msg void OnTimer(UINT nIDEvent);
    // Posted by a choice in a filter cell's list: applies the filter once the list has finished
    // with its notification (the list closes while the rows are tested).
    afx_msg LRESULT OnApplyFilter(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // An entry "row-column" of the changed-cell list; FALSE when it is not one.
    static BOOL ParseChangedCell(const CString& entry, int& nRow, int& nCol);

    int m_nEditServerKind = 0;
    BOOL m_bEditing = FALSE;
    BOOL m_bResultMode = FALSE;
    CString m_strTextBeforeEdit;
    CStringArray m_ChangedCells;

    // Applies the filter row to every data row (see OnInPlaceListSelChange).
    void ApplyAutoFilter();
    UINT_PTR m_nFilterTimer = 0;
    int m_nFilterColumn = -1; // the column whose "<User defined>" started the timer
    BOOL m_bFiltering = FALSE;
    std::array<int, kFilterColumns> m_nFilterOperator1;
    std::array<int, kFilterColumns> m_nFilterOperator2;
    std::array<CString, kFilterColumns> m_strFilterValue1;
    std::array<CString, kFilterColumns> m_strFilterValue2;
    std::array<BOOL, kFilterColumns> m_bFilterAnd;
    std::array<CString, kFilterColumns> m_strFilterScript;
    std::array<CString, kFilterColumns> m_strFilterName;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CDirView, the view of the folder compare window (template 61): a
// full-row list of the comparison's items with six columns (name, folder, result with its picture,
// both dates, extension), sortable by any column, with difference stepping (commands 18-22), a
// double click (or Enter) that opens a different pair in the file compare window or says why it
// cannot, and the item menu 5348. Every row's item data is the position of its CompareItem in the
// document's DiffContext (its key). User-interface thread only.
#pragma once

#include "Merge/CListViewEx.h"
#include "Merge/CSortHeaderCtrl.h"
#include "Merge/CompareItem.h"

#include "core/Position.h"
#include "ui/CImageList.h"

class CCmdUI;
class CDirDoc;
class CListCtrl;
class DiffContext;

class CDirView : public CListViewEx
{
    DECLARE_DYNCREATE(CDirView)

public:
    // The command ids of the compare toolbar and the item menu this view answers.
    enum : UINT
    {
        kFirstDiff = 18,
        kLastDiff = 19,
        kNextDiff = 20,
        kPrevDiff = 21,
        kCurrentDiff = 22,
        kItemMenu = 5348,
        kFirstResultBitmap = 5339, // 5339..5347, one per result code
    };
    enum
    {
        kColumnName,
        kColumnFolder,
        kColumnResult,
        kColumnLeftDate,
        kColumnRightDate,
        kColumnExtension,
        kColumnCount
    };

    CDirDoc* GetDocument() const;
    DiffContext* GetContext() const;
    CListCtrl* GetList() const { return m_pList; }

    // The sorted column (-1 before the first click) and its direction.
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bSortAscending; }
    CSortHeaderCtrl& GetSortHeader() { return m_sortHeader; }

    // ---- Rows and their items ----
    POSITION GetItemKey(int nRow) const;
    // -1 when no row has the key.
    int FindRowOfKey(POSITION key) const;
    void SetRowKey(int nRow, POSITION key);
    CompareItem GetItemAtRow(int nRow) const;
    // As GetItemAtRow; an empty item (result 4) for row -1.
    CompareItem GetRowItem(int nRow) const;
    void DeleteAllRows();
    void UpdateColumnTitles();
    // The two full paths of a row: root/name, or root/<folder>/name for a row below the roots.
    void GetRowPaths(int nRow, CString& strLeftPath, CString& strRightPath) const;

    // ---- Selection and differences ----
    int FocusedRow() const;
    int FirstSelectedRow() const;
    int SelectedRowCount() const;
    int GetSingleSelectedRow() const;
    // Results 0, 1, 2 and 6.
    static BOOL IsDifferenceRow(const CompareItem& item);
    int FirstDifferenceRow() const;
    int LastDifferenceRow() const;
    // With at most one row selected nFrom loses its selection and focus and nTo is selected; nTo
    // gets the focus and is scrolled fully into view.
    void MoveFocusToRow(int nFrom, int nTo, int nSelectedCount);

    // Opens the first selected row: a different pair in the file compare window, otherwise the
    // message that says why it cannot be compared.
    void OpenSelectedItem();
    // Sorts by the column as a click on its header does.
    void SortByColumn(int nColumn);
    // The list's sort callback: compares the items of two keys by the view's sort column.
    static int CALLBACK CompareRows(LPARAM lKey1, LPARAM lKey2, LPARAM lView);

    afx_msg void OnFirstDifference();
    afx_msg void OnLastDifference();
    afx_msg void OnNextDifference();
    afx_msg void OnPrevDifference();
    afx_msg void OnCurrentDifference();
    afx_msg void OnUpdateFirstDifference(CCmdUI* pCmdUI);
    afx_msg void OnUpdateLastDifference(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNextDifference(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevDifference(CCmdUI* pCmdUI);
    afx_msg void OnUpdateCurrentDifference(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSave(CCmdUI* pCmdUI);
    afx_msg void OnCloseWindow();

protected:
    CDirView() = default;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CSortHeaderCtrl m_sortHeader;
    CImageList m_images;
    BOOL m_bSortAscending = TRUE;
    int m_nSortColumn = -1;
    CListCtrl* m_pList = nullptr; // the view's own list; null until the first update
};

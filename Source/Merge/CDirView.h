// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CDirView, the view of the folder compare window (template 61): a
// full-row list of the comparison's items with six columns (name, folder, result with its picture,
// both dates, extension), sortable by any column, with difference stepping (commands 18-22), a
// double click (or Enter) that opens a different pair in the file compare window or says why it
// cannot, the item menu 5348 and its commands (7-17: copy a file to the other side, delete one
// side or both, open a side with its program or with one the user picks). Every row's item data is
// the position of its CompareItem in the document's DiffContext (its key). User-interface thread
// only.
#pragma once

#include "Merge/CListViewEx.h"
#include "Merge/CSortHeaderCtrl.h"
#include "Merge/CompareItem.h"

#include "core/Position.h"
#include "ui/CImageList.h"

class CCmdUI;
class CDirDoc;
class ItemActionList;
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
        kCopyLeftButton = 7,       // the compare toolbar's "Copy Left"
        kCopyLeft = 8,
        kCopyRightButton = 9, // the compare toolbar's "Copy Right"
        kCopyRight = 10,
        kDeleteLeft = 11,
        kDeleteRight = 12,
        kDeleteBoth = 13,
        kOpenLeft = 14,
        kOpenLeftWith = 15,
        kOpenRight = 16,
        kOpenRightWith = 17,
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

    // ---- Item actions (CDirViewActions.cpp) ----
    // Each collects the selected rows whose result allows it, asks once and carries them out.
    afx_msg void CopyToLeft();
    afx_msg void CopyToRight();
    afx_msg void DeleteLeft();
    afx_msg void DeleteRight();
    afx_msg void DeleteBoth();
    // Nothing without a selected row; else ConfirmActions and, on Yes, RunActions.
    void ConfirmAndRun(ItemActionList& list);
    // One question for the whole list: a single copy or left or right deletion names its paths,
    // anything else gives the counts.
    BOOL ConfirmActions(ItemActionList& list);
    // Every action in turn; then the vanished rows go, the highest first, and the errors are shown
    // together ("%1 Error(s)").
    void RunActions(ItemActionList& list);
    void RunNextAction(ItemActionList& list);
    // The first selected row's two paths; FALSE without a selected row.
    BOOL GetSelectedPaths(CString& strLeftPath, CString& strRightPath) const;
    // Side 1 the left path, any other the right one; empty without a selected row.
    CString GetSelectedPath(int nSide) const;
    // With exactly one row selected: the desktop's handler for the side's file (side 1 left, 2
    // right); without one, OpenSelectedWith.
    void OpenSelected(int nSide);
    // With exactly one row selected: a program the user picks (the chooser starts in /usr/bin),
    // started with the file as its one argument.
    void OpenSelectedWith(int nSide);
    static CString FormatCount(int nCount);

    afx_msg void OnOpenLeft();
    afx_msg void OnOpenLeftWith();
    afx_msg void OnOpenRight();
    afx_msg void OnOpenRightWith();
    afx_msg void OnUpdateCopyLeftButton(CCmdUI* pCmdUI);
    afx_msg void OnUpdateCopyLeft(CCmdUI* pCmdUI);
    afx_msg void OnUpdateCopyRightButton(CCmdUI* pCmdUI);
    afx_msg void OnUpdateCopyRight(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDeleteLeft(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDeleteRight(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDeleteBoth(CCmdUI* pCmdUI);
    afx_msg void OnUpdateOpenLeft(CCmdUI* pCmdUI);
    afx_msg void OnUpdateOpenRight(CCmdUI* pCmdUI);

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
    // Appends an action for each selected row whose result qualifies; counts every selected row.
    void CollectActions(ItemActionList& list, BOOL (*pfnQualifies)(int), BOOL bFromLeft);
    // A copy or delete command of that kind: collect, confirm, carry out.
    void RunItemCommand(int nKind, BOOL (*pfnQualifies)(int), BOOL bFromLeft);
    // Enables the command when a selected row qualifies; a text id gives the menu item its counts.
    void UpdateActionCommand(CCmdUI* pCmdUI, BOOL (*pfnQualifies)(int), UINT nTextId);
    void UpdateOpenCommand(CCmdUI* pCmdUI, BOOL (*pfnQualifies)(int));

    CSortHeaderCtrl m_sortHeader;
    CImageList m_images;
    BOOL m_bSortAscending = TRUE;
    int m_nSortColumn = -1;
    CListCtrl* m_pList = nullptr; // the view's own list; null until the first update
};

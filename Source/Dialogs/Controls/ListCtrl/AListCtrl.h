// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework controls: AListCtrl, the report list of the forms and tool dialogs. A list
// view that draws every cell itself from a record of its own (AListCellData): text with an
// optional small image, a value choice with a drop-down list (XComboList), or a progress bar with
// its percentage. It gives each cell its own tool tip, writes a fixed text while it has no rows,
// hands the right mouse button to the dialog or form that owns it and turns a double click into
// command 1157 for its parent. Its header is the flat CXHeaderCtrl. User-interface thread only.
//
// The cell records of a row are the row's item data, so users of the control never use the
// list's own item data. Columns are inserted before any row: a row has records for the columns
// that existed when it was inserted. Rows and columns are zero-based; every operation refuses an
// out-of-range row or column without effect (FALSE, -1 or an empty result).
//
// Timers on the list window while a choice is open: 1 (100 ms) keeps the drop-down focused and
// releases the drop button, 2 closes a cancelled drop-down, 3 commits a chosen entry, 4 copies a
// keyboard move into the cell. The drop-down never closes inside its own messages.
#pragma once

#include "Dialogs/Controls/ListCtrl/AListCellData.h"
#include "Dialogs/Controls/ListCtrl/CXHeaderCtrl.h"

#include "ui/CFont.h"
#include "ui/CListCtrl.h"
#include "ui/CToolTipCtrl.h"

#include <vector>

class CView;
class XComboList;

// Sent to the parent (the owner when there is none) when an entry of a drop-down was taken with
// Enter or a click: wParam the row, lParam the column.
extern const UINT WM_AListCtrl_COMBO_SELECTION;

class AListCtrl : public CListCtrl
{
public:
    // Command id sent to the parent (WM_COMMAND) on a double click.
    static constexpr UINT kDoubleClickCommand = 1157;
    // Text shown while the list has no rows.
    static constexpr const char* kEmptyText = "There are no items to show in this view.";

    AListCtrl();
    // Deletes an open drop-down; the records go with the window (OnDestroy).
    ~AListCtrl() override;

    // Inserts a row with records for every current column; the first cell gets the control's
    // window-text and window colours. The new row's index; -1 for a negative index or a failed
    // insert (a row whose records could not be made stays without records).
    int InsertItem(int nItem, LPCTSTR lpszItem);
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    BOOL SetCellImage(int nItem, int nSubItem, int nImage);
    // Makes the cell a value choice of pEntries (not copied; must outlive the row). FALSE for
    // null entries. An initial choice outside the entries becomes 0; when enabling, a valid
    // initial choice becomes the cell's text.
    BOOL SetChoiceCell(int nItem, int nSubItem, BOOL bEnable, CStringArray* pEntries, int nVisibleCount,
                       int nInitialChoice);
    // Makes the cell a progress bar at 0 percent; lpszFormat (null: "%d%%") formats the percent.
    BOOL SetProgressCell(int nItem, int nSubItem, BOOL bShowText, LPCTSTR lpszFormat);
    BOOL SetProgressValue(int nItem, int nSubItem, int nPercent);
    BOOL SetCellToolTip(int nItem, int nSubItem, LPCTSTR lpszText);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    // The first selected row; -1 when none.
    int GetSelectedItem() const;
    // Gives the column the width left of the window: window width minus the earlier columns,
    // minus the column's index, minus 1; 100 when the earlier columns are wider than the window.
    BOOL StretchColumn(int nColumn);
    // While set, a changed cell is not repainted at once (a long fill repaints once at its end).
    void SetCellRedrawSuspended(BOOL bSuspended) { m_bCellRedrawSuspended = bSuspended; }
    BOOL IsCellRedrawSuspended() const { return m_bCellRedrawSuspended; }
    // The window that gets the right mouse button (a dialog, or a form) and the id it is told;
    // null swallows the button.
    void SetContextTarget(CWnd* pOwner, int nContextId);
    // How a view target hears of the right button: the form base installs the call of its
    // OnControlContextMenu here (this folder knows no form). The handler answers FALSE for a view
    // that is no form, which then lets the list handle the button.
    using ViewContextMenuHandler = BOOL (*)(CView* pView, int nContextId, int x, int y);
    static void SetViewContextMenuHandler(ViewContextMenuHandler pHandler);

    // The record of a cell; null for an out-of-range cell or a row without records.
    const AListCellData* GetCellData(int nItem, int nSubItem) const;
    // The open drop-down, or null.
    XComboList* GetComboList() const { return m_pListBox; }
    CXHeaderCtrl& GetXHeaderCtrl() { return m_HeaderCtrl; }

    // Tool tips per cell (the tip asks OnToolTipText for a cell's text).
    BOOL EnableToolTips(BOOL bEnable = TRUE);
    // The tool under a client point: a cell label gives id row * 1000 + column + 1, the whole
    // client rectangle and a callback text; -1 elsewhere.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const;
    // TTN_NEEDTEXT: the text of the cell under the cursor, when it has one (80 bytes at most).
    virtual BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void PreSubclassWindow() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSysColorChange();
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg LRESULT OnComboEscape(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnComboReturn(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnComboKeydown(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnComboLButtonUp(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    using CellArray = std::vector<AListCellData>;

    void readSysColors();
    void subclassHeaderCtrl();
    int columnCount() const;
    BOOL isValid(int nItem, int nSubItem) const;
    CellArray* rowCells(int nItem) const;
    AListCellData* cell(int nItem, int nSubItem) const;
    void freeRow(int nItem);
    void newCell(AListCellData& data) const;
    // The cell's rectangle: the sub-item bounds, column 0 ending where column 1 starts.
    BOOL getCellRect(int nItem, int nSubItem, CRect& rect) const;
    void updateSubItem(int nItem, int nSubItem);
    void getDrawColors(int nItem, int nSubItem, COLORREF& crText, COLORREF& crBkgnd) const;
    int getHeaderSpacing();

    // Cell drawing.
    void drawText(int nItem, int nSubItem, CDC* pDC, COLORREF crText, COLORREF crBkgnd, CRect rect,
                  const AListCellData* pData, BOOL bWithImage);
    void drawProgress(int nItem, int nSubItem, CDC* pDC, COLORREF crText, COLORREF crBkgnd, CRect rect,
                      const AListCellData* pData);
    void drawCombo(int nItem, int nSubItem, CDC* pDC, CRect rect, AListCellData* pData);
    UINT columnAlignment(int nSubItem);
    // The fixed text of a list without rows, under the header; after the list's own painting.
    void drawEmptyText(CDC* pDC);

    // The choice.
    void openComboList(int nItem, int nSubItem, const CRect& rectField, AListCellData* pData);
    void destroyComboList();
    void cancelComboList();
    void releaseButton();
    void endChoice();

    enum : UINT_PTR
    {
        kOpenTimer = 1,
        kCancelTimer = 2,
        kCommitTimer = 3,
        kKeyTimer = 4,
    };

    CXHeaderCtrl m_HeaderCtrl;
    BOOL m_bHeaderIsSubclassed = FALSE;

    COLORREF m_cr3DFace = 0;
    COLORREF m_cr3DHighLight = 0;
    COLORREF m_cr3DShadow = 0;
    COLORREF m_crBtnFace = 0;
    COLORREF m_crBtnShadow = 0;
    COLORREF m_crBtnText = 0;
    COLORREF m_crGrayText = 0;
    COLORREF m_crHighLight = 0;
    COLORREF m_crHighLightText = 0;
    COLORREF m_crWindow = 0;
    COLORREF m_crWindowText = 0;

    CWnd* m_pContextTarget = nullptr;
    int m_nContextId = 0;

    BOOL m_bComboIsClicked = FALSE; // the drop button is held
    BOOL m_bInRelease = FALSE;      // guards the release of the button against re-entry
    int m_nComboItem = 0;
    int m_nComboSubItem = 0;
    CRect m_rectComboButton; // client coordinates, remembered while drawn pressed
    CRect m_rectComboList;   // screen coordinates of the drop-down
    XComboList* m_pListBox = nullptr;
    CFont m_ListboxFont;
    BOOL m_bFontIsCreated = FALSE;
    CString m_strInitialString; // the entry selected when the drop-down opened

    CToolTipCtrl m_toolTip;
    INT_PTR m_nToolId = -1;
    BOOL m_bCellRedrawSuspended = FALSE;
};

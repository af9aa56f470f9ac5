// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: InPlaceList, the in-place drop-down list of a grid cell that offers the cell's
// value list (widened to its widest entry), and InPlaceListEdit, the edit part of such a combo
// box when it has one. Ends like the other in-place editors (InPlaceEdit.h): the combo box's
// window text is sent to the grid, with the key that ended editing.
#pragma once

#include "GridCtrl/InPlaceEdit.h"

#include "core/CStringArray.h"
#include "ui/CComboBox.h"
#include "ui/CEdit.h"

class CGridCtrl;

class InPlaceListEdit : public CEdit
{
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
    DECLARE_MESSAGE_MAP()
};

class InPlaceList : public CComboBox
{
public:
    InPlaceList(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                const CStringArray& Items, CString sInitText, UINT nFirstChar);
    ~InPlaceList() override;

    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }
    // Sends the combo box's text to the grid and closes (once).
    void EndEdit();
    // Remembers the key that ends editing and gives the focus to the grid.
    void EndWithKey(UINT nKey);

    InPlaceListEdit m_edit;

protected:
    void PostNcDestroy() override;
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
    afx_msg void OnSelChange();
    afx_msg void OnDropDown();
    DECLARE_MESSAGE_MAP()

private:
    int m_nNumLines = 4;
    CString m_sInitText;
    int m_nRow;
    int m_nColumn;
    UINT m_nLastChar = 0;
    BOOL m_bExitOnArrows = FALSE;
    BOOL m_bEnded = FALSE;
    CGridCtrl* m_pGrid = nullptr;
};

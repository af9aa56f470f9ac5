// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the in-place editors of CGridCtrl. Each is created over one cell when its editing
// starts, takes the keyboard until editing ends, reports the new text and the key that ended it
// to the grid (WM_NOTIFY GVN_ENDLABELEDIT from control id IDC_INPLACE_CONTROL with an
// AGridDispInfo), posts WM_CLOSE to itself and deletes itself once its window is gone; the grid
// keeps no pointer to it. User-interface thread only.
//
// InPlaceEdit: a text edit (AEdit) that grows to the right as the text gets longer. Escape
// restores the text it started with; Escape, Tab and Enter end editing, and so do Ctrl+arrow,
// Ctrl+Page Up/Down and losing the focus.
#pragma once

#include "GridCtrl/AGridItem.h"

#include "Dialogs/Controls/AEdit.h"

#include "core/CRect.h"
#include "ui/CommCtrl.h"

// The control id of every in-place editor.
#define IDC_INPLACE_CONTROL 8

// What an in-place editor sends when editing ends: the cell, its text, and in lParam the key
// that ended editing (0 when the editor lost the focus to another window).
struct AGridDispInfo
{
    NMHDR hdr;
    AGridItem item;
};

// Sends the end-of-edit notification of an editor to its owner (when it has one).
void AfxSendInPlaceEditEnd(CWnd* pEditor, int nRow, int nCol, const CString& strText, UINT nLastKey);

class InPlaceEdit : public AEdit
{
public:
    // Creates the edit over rect in the grid, with nStyle's alignment bits; nFirstChar decides
    // the caret and selection (VK_LBUTTON or Enter: caret at the end; Backspace: the last
    // character deleted; Tab, blank, the navigation keys: all selected; any other character
    // replaces the text). The object deletes itself when its window is destroyed.
    InPlaceEdit(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
                UINT nFirstChar);
    ~InPlaceEdit() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }

protected:
    void PostNcDestroy() override;
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnDeleteCommand() {}
    afx_msg void OnUpdateDeleteCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void EndEdit();

    int m_nRow;
    int m_nColumn;
    CString m_sInitText;
    UINT m_nLastChar = 0;
    BOOL m_bExitOnArrows = FALSE;
    CRect m_Rect;
    BOOL m_bEnded = FALSE;
};

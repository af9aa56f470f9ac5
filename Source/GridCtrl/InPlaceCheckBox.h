// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: InPlaceCheckBox, the in-place check box of a grid cell (15 x 15 pixels, centred at
// the top of the cell); the text it sends is "1" when checked, "0" when not. Started from the
// keyboard it also ends on the arrow and page keys; started with the mouse only on Tab, Enter,
// Escape, Ctrl+arrow and losing the focus. See InPlaceEdit.h for the common behaviour.
#pragma once

#include "GridCtrl/InPlaceEdit.h"

#include "ui/CButton.h"

class InPlaceCheckBox : public CButton
{
public:
    InPlaceCheckBox(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                    CString sInitText, UINT nFirstChar);
    ~InPlaceCheckBox() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void PostNcDestroy() override;
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
    DECLARE_MESSAGE_MAP()

private:
    int m_nRow;
    int m_nColumn;
    UINT m_nLastChar = 0;
    BOOL m_bExitOnArrows;
    CRect m_Rect;
    BOOL m_bEnded = FALSE;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CGfxGroupEdit, the edit the outlook bar opens over a folder button or an item
// label to rename it in place. Enter, Escape or any loss of focus closes it; unless Escape was
// pressed or the text is empty, it offers the text to the bar with message 1025 (wParam the event
// code 2 for an item, 3 for a folder; lParam the edit). The object deletes itself after its
// window is gone; the bar creates it with new and keeps no pointer. User-interface thread only.
#pragma once

#include "Dialogs/Controls/AEdit.h"

class CGfxGroupEdit : public AEdit
{
public:
    CGfxGroupEdit();
    ~CGfxGroupEdit() override;

    // Enter and Escape key presses close the edit (Escape cancels); other keys go to AEdit.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    BOOL m_bCancelled = FALSE;  // Escape was pressed: nothing is offered
    CString m_strText;          // the text when the edit ended
    int m_nKind = 3;            // 2 item, 3 folder: the event code sent to the bar
    bool m_bSingleLine = false; // an item in small-icon mode: grows only to the right
    int m_nIndex = -1;          // the folder or item renamed

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // Widens (or, multi-line, heightens) the edit to fit its text, within the bar.
    void GrowToText();
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportEditCtrl, the in-place edit that a report control opens over a cell,
// optionally with a "..." button beside it whose owner may replace the text. Return, Tab and
// Escape end editing; the end is reported once to the report control as RCN_ENDITEMEDIT (control
// id 0) with the ending key and the text. The object deletes itself with its window.
#pragma once

#include "ui/CButton.h"
#include "ui/CEdit.h"

class CReportEditCtrl : public CEdit
{
public:
    CReportEditCtrl(int iItem, int iSubItem, BOOL bButton);
    ~CReportEditCtrl() override;

    // Starts editing as the key that opened the editor asks: a click or Return puts the caret at the
    // end; Backspace deletes the last character; Tab and 32 to 40 select the whole text; any other
    // key replaces the text.
    void StartWithKey(UINT nKey);
    // Reports the end once (RCN_ENDITEMEDIT to the report control) and closes the window.
    void EndEdit();

    BOOL HasButton() const { return m_bButton; }
    CButton& GetButton() { return m_wndButton; }
    UINT GetEndKey() const { return m_nKey; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

private:
    int m_iItem;
    int m_iSubItem;
    BOOL m_bButton;
    CButton m_wndButton;
    CRect m_rectButton;      // where the button goes, parent client coordinates
    UINT m_nKey = VK_RETURN; // the key that ended editing
    BOOL m_bEndReported = FALSE;
};

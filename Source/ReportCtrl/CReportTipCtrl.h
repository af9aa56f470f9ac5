// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportTipCtrl (window class "MFCReportTipCtrl"), the tip that shows a report
// cell's text in full over the cell when the cell is too narrow for it. While shown it holds the
// mouse capture, hides when the pointer leaves the cell and passes keys and clicks on.
#pragma once

#include "ui/CWnd.h"

class CFont;
class CReportCtrl;

class CReportTipCtrl : public CWnd
{
public:
    CReportTipCtrl();
    ~CReportTipCtrl() override;

    // A bordered topmost popup for the report control pOwner.
    BOOL Create(CReportCtrl* pOwner);
    // Shows the text over the cell (owner client coordinates) in the font (null: the owner's) when
    // it is wider than the cell; TRUE when shown. Nothing for an empty cell, while shown, or when
    // no window of the thread has the focus.
    BOOL Show(CRect rectCell, LPCTSTR lpszText, CFont* pFont = nullptr);
    void Hide();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // Posts a mouse message to the window under the screen point, in its client or non-client form.
    void PassMouse(UINT nClientMessage, UINT nNonClientMessage, CPoint ptScreen, WPARAM wParam);

    CReportCtrl* m_pOwner = nullptr;
    CRect m_rectHover;          // tip client coordinates
    DWORD m_dwLastClick = ~0U;  // tick of the last left click
    UINT m_nDblClickTime = 500; // the double-click time, milliseconds
    CString m_strText;
    CFont* m_pFont = nullptr;
};

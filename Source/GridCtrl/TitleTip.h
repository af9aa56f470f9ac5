// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CTitleTip ("ZTitleTip"), a borderless pop-up that shows the whole text of a cell
// (or any title) whose text is clipped, while the mouse rests on it. It shows only when the text
// does not fit, holds the mouse while shown and hides as soon as the mouse leaves the hover
// rectangle, a button is pressed or a key goes down; the press or move is passed on to the window
// under the mouse. User-interface thread only.
#pragma once

#include "core/CRect.h"
#include "ui/CWnd.h"
#include "ui/WinGdi.h"

class CTitleTip : public CWnd
{
public:
    CTitleTip();
    ~CTitleTip() override;

    virtual BOOL Create(CWnd* pParentWnd);
    // Shows text over rectTitle (client coordinates of the parent) when it is wider than the
    // rectangle; lpHoverRect (default: rectTitle) is where the tip stays up.
    void Show(CRect rectTitle, LPCTSTR lpszTitleText, int xoffset = 0, LPRECT lpHoverRect = nullptr,
              const LOGFONT* lpLogFont = nullptr);
    void Hide();
    BOOL IsShowing() const;
    const CString& GetText() const { return m_strText; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pParentWnd = nullptr;
    CRect m_rectHover;
    CString m_strText;
    LOGFONT m_lf{};
    BOOL m_bHasFont = FALSE;
};

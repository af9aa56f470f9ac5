// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CToolTip2, a small tip window that shows one line of text beside a point of its
// owner window, in the system's tool-tip colours (or highlighted: white on blue). The icon combo
// boxes own one for the full text of cut-off items, the SQL editor a highlighted one for word
// completion. Created hidden; a Show is ignored while the tip is shown, so the owner hides it
// before showing it elsewhere. A tip hidden from outside (the platform's tip watch) counts as
// hidden at once. No Qt; user-interface thread only.
#pragma once

#include "ui/CFont.h"
#include "ui/CWnd.h"

class CToolTip2 : public CWnd
{
    DECLARE_DYNAMIC(CToolTip2)
public:
    CToolTip2();
    ~CToolTip2() override;

    // Makes the tip as a hidden popup owned by pParentWnd, with a 15-pixel "MS Sans Serif" font.
    BOOL Create(CWnd* pParentWnd);
    // The text without its trailing white space.
    void SetText(LPCTSTR lpszText);
    const CString& GetText() const { return m_strText; }
    // A font the owner lends (not owned); null goes back to the tip's own.
    void SetTextFont(CFont* pFont) { m_pFont = pFont; }
    // Shows the tip with its top-left corner at a client point of the owner (plus 1, 1): FALSE,
    // doing nothing, for an empty text or while the tip is shown.
    BOOL Show(CPoint point);
    void Hide();
    BOOL IsShowing() const { return m_bShowing; }
    // A highlighted tip draws white text on blue (RGB 49, 106, 197) instead of the tip colours.
    void SetHighlight(BOOL bHighlight) { m_bHighlight = bHighlight; }
    BOOL IsHighlight() const { return m_bHighlight; }

protected:
    afx_msg void OnPaint();
    // Hidden by anyone: the next Show places the tip again.
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    CSize measure(CDC* pDC) const;

    CString m_strText;
    CWnd* m_pParentWnd = nullptr;
    BOOL m_bShowing = FALSE;
    BOOL m_bHighlight = FALSE;
    CPoint m_ptOrigin;
    CFont m_font;
    CFont* m_pFont = nullptr;
};

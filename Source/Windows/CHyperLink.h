// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CHyperLink, a static text control that looks and acts like a link in a web
// page: underlined text in link colours, a hand cursor, a tool tip with the target, and a click (or
// the space bar) that opens the target with the desktop. Dialogs attach it to a static control of
// their template; other parts open documents and web addresses through CHyperLink::OpenURL.
//
// Links open only through ShellExecute's "open" (the desktop's handler, never a shell or a command
// line), and only for the schemes http, https, mailto and file and for local paths; any other
// target fails as "no application associated". No Qt; user-interface thread only.
#pragma once

#include "ui/CFont.h"
#include "ui/CStatic.h"
#include "ui/CToolTipCtrl.h"

// Opens url with the desktop's handler (see above); the shell's result, above 32 on success.
HINSTANCE OpenLink(LPCTSTR lpszUrl, int nShowCmd);

class CHyperLink : public CStatic
{
    DECLARE_DYNAMIC(CHyperLink)
public:
    // Style bits (ModifyLinkStyle).
    enum : DWORD
    {
        StyleUnderline = 0x01, // underline the text
        StyleUseHover = 0x02,  // the hover colour while the mouse is over the control
        StyleAutoSize = 0x04,  // the window takes the size of its text
        StyleDownClick = 0x08, // open on button down, else on button up
        StyleGetFocusOnClick = 0x10,
        StyleNoHandCursor = 0x20,
        StyleNoActiveColor = 0x40,
    };
    static const COLORREF g_crLinkColor;    // RGB(0, 0, 255)
    static const COLORREF g_crActiveColor;  // RGB(0, 128, 128)
    static const COLORREF g_crVisitedColor; // RGB(128, 0, 128)
    static const COLORREF g_crHoverColor;   // RGB(255, 0, 0)

    CHyperLink();
    ~CHyperLink() override;

    // Stores the target; with a window: hidden, sized to its text (auto-size), the tip shows the
    // target, shown again.
    void SetURL(CString strURL);
    const CString& GetURL() const { return m_strURL; }
    // FALSE and no change when dwRemove and dwAdd share a bit; else the style without dwRemove,
    // with dwAdd, applied to the window when bUpdate.
    BOOL ModifyLinkStyle(DWORD dwRemove, DWORD dwAdd, BOOL bUpdate = TRUE);
    DWORD GetLinkStyle() const { return m_dwStyle; }
    BOOL IsVisited() const { return m_bVisited; }
    BOOL IsActive() const { return m_bActive; }
    BOOL IsOverControl() const { return m_bOverControl; }
    // The colour the text is drawn in now.
    COLORREF GetTextColor() const;

    // OpenLink(lpszUrl, nShowCmd).
    static HINSTANCE OpenURL(LPCTSTR lpszUrl, int nShowCmd);
    // The text of a ShellExecute error code, as the error box shows it after "Can't open link:".
    static CString GetErrorText(int nCode);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void PreSubclassWindow() override;
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg UINT OnNcHitTest(CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    // Opens the target: visited on success, else a beep and the error box.
    void FollowLink();
    void ReportError(int nError);
    void PositionWindow();
    void SetDefaultCursor();

    CString m_strURL;
    CFont m_linkFont;
    CToolTipCtrl m_toolTip;
    DWORD m_dwStyle = StyleUnderline | StyleAutoSize | StyleGetFocusOnClick;
    BOOL m_bOverControl = FALSE;
    BOOL m_bActive = FALSE;
    BOOL m_bVisited = FALSE;
    static HCURSOR g_hLinkCursor;
};

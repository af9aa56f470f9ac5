// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AWnd, the base of the program's own plain windows that are not views (the
// outlook bar derives from it). It takes part in the list of open windows through its view tag
// (kind 6), offers key messages to the script hot keys, toggles full-screen mode and ends it when
// destroyed, closes the parent frame's document by command, shows help for its context id, tracks
// whether the mouse is inside, pans with the middle button and never closes itself on WM_CLOSE.
#pragma once

#include "Windows/AViewTag.h"

#include "ui/CWnd.h"

// Commands an AWnd handles besides ID_HELP.
#define ID_AWND_TOGGLE_FULLSCREEN 32842
#define ID_AWND_CLOSE_DOCUMENT 32952

class AWnd : public CWnd
{
    DECLARE_DYNCREATE(AWnd)
public:
    AWnd();
    ~AWnd() override;

    // Create and CreateEx make the window and then a new ViewContainer for it, also when the
    // window could not be made; the result is the creation's.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;
    using CWnd::CreateEx;
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                  LPVOID lpParam = nullptr) override;
    // Ends the main frame's full-screen mode first.
    BOOL DestroyWindow() override;
    // The script hot keys take the message first; TRUE when they did.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    AViewTag& GetViewTag() { return m_viewTag; }

    BOOL IsMouseInside() const { return m_bMouseInside; }
    UINT GetHelpContext() const { return m_nHelpContext; }
    void SetHelpContext(UINT nHelpContext) { m_nHelpContext = nHelpContext; }

protected:
    afx_msg void OnToggleFullScreen();
    afx_msg void OnCloseDocument();
    afx_msg void OnHelp();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    AViewTag m_viewTag{6};
    BOOL m_bMouseInside = FALSE;
    UINT m_nHelpContext = 0;
};

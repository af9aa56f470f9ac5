// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AWnd, the base of the program's own plain windows that are not views (the
// outlook bar derives from it). It toggles full-screen mode and closes the parent frame's
// document by command, shows help for its context id, tracks whether the mouse is inside, and
// never closes itself on WM_CLOSE.
#pragma once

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

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;
    using CWnd::CreateEx;
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                  LPVOID lpParam = nullptr) override;
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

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
    BOOL m_bMouseInside = FALSE;
    UINT m_nHelpContext = 0;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMDIChildWnd, a document frame inside the MDI main frame. It is made through the
// MDI client (WM_MDICREATE) and destroyed through it (WM_MDIDESTROY); while active
// (WM_MDIACTIVATE) its template's shared menu is the main menu and its accelerators apply.
// Base of the program's child frames.
#pragma once

#include "ui/CFrameWnd.h"

class CMDIFrameWnd;

// void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) of a child
// frame: WM_MDIACTIVATE carries the child losing activation in wParam, the one gaining it in lParam.
#define ON_WM_MDIACTIVATE()                                                                                  \
    AFX_MSG_ENTRY(WM_MDIACTIVATE, 0, 0, 0,                                                                   \
                  AFX_MSG_THUNK(void(BOOL, CWnd*, CWnd*), OnMDIActivate,                                     \
                                (pThis_->*pmf_)(reinterpret_cast<HWND>(call_.lParam) == pThis_->m_hWnd,      \
                                                CWnd::FromHandle(reinterpret_cast<HWND>(call_.lParam)),      \
                                                CWnd::FromHandle(reinterpret_cast<HWND>(call_.wParam)));     \
                                return TRUE;))

class CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();

    // Makes the child in pParentWnd's MDI client (the main window when null); nullptr
    // lpszClassName: the frame class. FALSE when it could not be made.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CMDIFrameWnd* pParentWnd = nullptr,
                        CCreateContext* pContext = nullptr);
    // The caption from the doc string; the shared menu and accelerators come from the template.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    // Through the MDI client (WM_MDIDESTROY).
    BOOL DestroyWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Shows the child and makes it the active one (maximized with SW_SHOWMAXIMIZED).
    void ActivateFrame(int nCmdShow = -1) override;
    // The caption is the document's title (with ":n" for a second window).
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The main frame shows the shared menu while this child is active (bActivate).
    virtual void OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt);

    CMDIFrameWnd* GetMDIFrame() const;
    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();

    HMENU m_hMenuShared = nullptr; // the template's menu shown while this child is active

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()
};

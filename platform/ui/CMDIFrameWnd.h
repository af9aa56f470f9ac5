// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMDIFrameWnd, the main frame of a multiple-document program. Its client area is
// the MDI client window (class "MDIClient", m_hWndMDIClient) that holds the child frames; the
// main menu switches to the shared menu of the active child's template, and the Window menu
// lists the children. Commands go to the active child first (its view, document, frame), then
// to this frame. Base of the program's main frame.
#pragma once

#include "ui/CFrameWnd.h"

class CMDIChildWnd;
class CMenu;

// The create parameters of the MDI client window (lpCreateParams of "MDIClient").
typedef struct tagCLIENTCREATESTRUCT
{
    HMENU hWindowMenu; // the popup that lists the children; may be null
    UINT idFirstChild; // the command id of the first child in that list
} CLIENTCREATESTRUCT, *LPCLIENTCREATESTRUCT;

// What WM_MDICREATE asks the MDI client to make.
typedef struct tagMDICREATESTRUCT
{
    LPCTSTR szClass;
    LPCTSTR szTitle;
    HANDLE hOwner;
    int x;
    int y;
    int cx;
    int cy;
    DWORD style;
    LPARAM lParam; // lpCreateParams of the child's CREATESTRUCT
} MDICREATESTRUCT, *LPMDICREATESTRUCT;

// WM_MDITILE and WM_MDICASCADE flags.
#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001
#define MDITILE_SKIPDISABLED 0x0002

class CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();

    // Makes the MDI client window; pMenu is the Window popup (nullptr: none). FALSE on failure.
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
    // The popup of hMenuBar that is the Window menu: the one whose items include
    // ID_WINDOW_NEW..ID_WINDOW_SPLIT, else the second from the right; nullptr when none.
    virtual HMENU GetWindowMenuPopup(HMENU hMenuBar);
    // Makes the MDI client window (no view: the children hold the views).
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

    // ---- The MDI operations (messages to the MDI client) ----
    void MDIActivate(CWnd* pWndActivate);
    // The active child (nullptr when none); *pbMaximized tells whether it is maximized.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIIconArrange();
    void MDIMaximize(CWnd* pWnd);
    void MDINext();
    void MDIPrev();
    void MDIRestore(CWnd* pWnd);
    // Shows pFrameMenu as the main menu and lists the children in pWindowMenu; returns the menu
    // shown before (a temporary CMenu).
    CMenu* MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu);
    void MDITile();
    void MDITile(int nType);
    void MDICascade();
    void MDICascade(int nType);

    // The active child's document; the active child is the active frame.
    CDocument* GetActiveDocument() override;
    CFrameWnd* GetActiveFrame() override;
    // With a maximized child "Application - [Document]", else as CFrameWnd.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The active child's accelerators, then this frame's.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The active child (view, document, child frame, application), then this frame.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The Window menu's child list activates that child.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Lays out the bars; the MDI client takes the rest.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The frame shows the menu of hMenuAlt (nullptr: of the active child, else its own).
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);

    HWND m_hWndMDIClient = nullptr;

protected:
    afx_msg void OnDestroy();
    afx_msg BOOL OnMDIWindowCmd(UINT nID);
    afx_msg void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
    afx_msg void OnWindowNew();
    DECLARE_MESSAGE_MAP()
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CFrameWnd, the frame around views: caption, menu, accelerators and icon loaded
// from one resource id (LoadFrame), the client area filled by OnCreateClient from a create
// context and laid out around the control bars (RecalcLayout, RepositionBars), the active view,
// status-bar messages, and the command route frame -> active view -> document -> frame ->
// application. Base of CMDIFrameWnd, CMDIChildWnd, CMiniFrameWnd and the program's frames.
//
// Life: a frame deletes itself after its window is destroyed (PostNcDestroy). Closing
// (WM_CLOSE) asks the active document (CanCloseFrame); the main window asks all documents.
#pragma once

#include "core/CString.h"
#include "core/AfxRes.h"
#include "core/CPtrList.h"
#include "ui/CControlBar.h"
#include "ui/CWnd.h"

class CDockBar;
class CMiniDockFrameWnd;
class CDocument;
class CView;
struct CCreateContext;

// Frame styles in the low word of the window style (class-specific bits).
#define FWS_ADDTOTITLE 0x00008000L  // the caption shows the active document's title
#define FWS_PREFIXTITLE 0x00004000L // "Document - Application" instead of "Application - Document"
#define FWS_SNAPTOBARS 0x00002000L

// Help context bases: commands and resources share one numbering in the help file.
#define HID_BASE_COMMAND 0x00010000UL
#define HID_BASE_RESOURCE 0x00020000UL

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault; // "let the desktop choose" (CW_USEDEFAULT)

    // ---- Creation ----
    // A frame with the given caption, style and menu resource (lpszMenuName may be null);
    // pContext goes to OnCreateClient. FALSE when the window could not be made.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr,
                        LPCTSTR lpszMenuName = nullptr, DWORD dwExStyle = 0,
                        CCreateContext* pContext = nullptr);
    // Create with everything of resource nIDResource: the caption (first field of its string),
    // the menu, the accelerators and the icon. Without a context the views get their initial
    // update at once. FALSE when the window could not be made (the object is then deleted).
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    // Makes the view of the create context with id nID; nullptr when it cannot be made.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    // ---- Views and documents ----
    CView* GetActiveView() const;
    // Makes pViewNew the active view (nullptr: none); bNotify tells both views (OnActivateView).
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    // The document of the active view (MDI frame: of the active child).
    virtual CDocument* GetActiveDocument();
    // The frame whose view is active: this frame; the active child for an MDI frame.
    virtual CFrameWnd* GetActiveFrame();
    // Shows the frame (nCmdShow -1: as it is, or SW_SHOWNORMAL when hidden) and brings it to
    // the front.
    virtual void ActivateFrame(int nCmdShow = -1);
    // After the views are made: the first pane becomes the active view when there is none,
    // every view gets OnInitialUpdate, and with bMakeVisible the frame is shown and activated.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);

    // ---- Title ----
    // With bAddToTitle and FWS_ADDTOTITLE the caption shows the active document's title.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle ? lpszTitle : ""; }
    CString GetTitle() const { return m_strTitle; }

    // ---- Layout ----
    // Places the control bars (RepositionBars over AFX_IDW_CONTROLBAR_FIRST..LAST) and gives
    // the rest to the pane AFX_IDW_PANE_FIRST.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // The client area left for the view when the bars have taken theirs.
    void GetClientRectForView(LPRECT lpRect);

    // ---- Control bars and docking (CFrameWndDocking.cpp) ----
    // Makes the dock bars for the sides in dwDockStyle (CBRS_ALIGN_ bits); bars may then dock
    // there. CBRS_FLOAT_MULTI lets several bars share a floating frame.
    void EnableDocking(DWORD dwDockStyle);
    // Docks pBar in dock bar nDockBarID (AFX_IDW_DOCKBAR_TOP ...; 0: the first side the bar and
    // the frame both allow: top, bottom, left, right). lpRect (screen coordinates) chooses the row
    // and place (see CDockBar::DockControlBar). The layout follows at the next idle time.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = nullptr);
    // Puts pBar in a floating frame (m_pFloatingFrameClass) at screen point point; dwStyle's
    // CBRS_ALIGN_ bits give its orientation there.
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    // Shows or hides pBar (a floating one with its frame); bDelay waits for the next idle time to
    // lay out, else the layout is redone now.
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // The bar (or dock bar) with control id nID; nullptr when there is none.
    CControlBar* GetControlBar(UINT nID);
    // Writes the place of every docking bar (side, row, order, floating point and width,
    // visibility) to the profile sections "<name>-Summary" and "<name>-Bar<n>".
    void SaveBarState(LPCTSTR lpszProfileName) const;
    // Puts the bars back as SaveBarState wrote them; bars missing from the frame are skipped and
    // a profile without the sections changes nothing.
    void LoadBarState(LPCTSTR lpszProfileName);
    // A RecalcLayout at the next idle time.
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    // The bar list of the frame (control bars register themselves when they are made).
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    // Makes an empty floating frame from m_pFloatingFrameClass; nullptr on failure.
    CMiniDockFrameWnd* CreateFloatingFrame(DWORD dwStyle);
    // The menu commands ID_VIEW_TOOLBAR / ID_VIEW_STATUS_BAR (or any bar id): toggle the bar.
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    CPtrList m_listControlBars;           // CControlBar* of the frame, dock bars included
    CRuntimeClass* m_pFloatingFrameClass; // class of the floating frames (CMiniDockFrameWnd)
    DWORD m_dwDockStyle = 0;              // sides enabled by EnableDocking
    enum IdleFlags
    {
        idleMenu = 1,
        idleTitle = 2,
        idleNotify = 4,
        idleLayout = 8
    };
    UINT m_nIdleFlags = 0;

    // ---- Status messages ----
    // Shows the text in the status bar (the child AFX_IDW_STATUS_BAR) through WM_SETMESSAGESTRING.
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    // The status text of command nID: its string resource up to the first "\n".
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    // The status bar (child AFX_IDW_STATUS_BAR) or nullptr.
    virtual CWnd* GetMessageBar();

    // ---- Messages and commands ----
    virtual HACCEL GetDefaultAccelerator();
    // Translates accelerator keys (of the active child first for MDI frames).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Active view (then its document), this frame, the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL IsFrameWnd() const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    // Makes the views of the create context; FALSE fails creation.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);

    // ---- Help (handlers a program maps to ID_HELP, ID_HELP_INDEX, ID_HELP_FINDER) ----
    // The help of the command under the menu cursor (HID_BASE_COMMAND + id), else of the
    // active frame's resource (HID_BASE_RESOURCE + its id), through CWinApp::WinHelp.
    afx_msg void OnHelp();
    afx_msg void OnHelpIndex();
    afx_msg void OnHelpFinder();

    HMENU m_hMenuDefault = nullptr; // the menu the frame was made with
    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDHelp = 0;
    CString m_strTitle; // the application part of the caption
    int m_nWindow = -1; // ":n" after the document title when a document has several frames
    BOOL m_bAutoMenuEnable = TRUE;
    UINT m_nIDTracking = 0; // the command whose prompt the status bar shows
    UINT m_nIDLastMessage = 0;

protected:
    CView* m_pViewActive = nullptr;
    BOOL m_bInRecalcLayout = FALSE;

    // Destroys the floating frames of this frame's bars (they are windows of their own).
    void DestroyFloatingFrames();
    // Sends the idle update to the bars that float (they are not descendants of the frame).
    void UpdateFloatingBars(BOOL bDisableIfNoHndler);

    // OnCreate's work, shared with the derived frames: the client, the idle message, the layout.
    int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    afx_msg BOOL OnQueryEndSession();
    DECLARE_MESSAGE_MAP()
};

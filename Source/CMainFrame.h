// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CMainFrame, the program's MDI main window with its menus, the rebar with the
// four toolbars, the status bar, the docking work, output and debugger bars, the output services
// and full-screen mode. It owns the preference store. Created by the application object; nearly
// every subsystem reaches it through CTarvikApp::GetMainFrame.
#pragma once

#include "ADockingBar.h"
#include "AOutputBar.h"
#include "AStatusBar.h"
#include "AToolBar.h"
#include "TabView/CViewManager.h"
#include "TabView/CWindowManager.h"
#include "core/CStringArray.h"
#include "ui/CDialogBar.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/CReBar.h"
#include "ui/WinGdi.h"

#include <map>
#include <mutex>

class APreferenceStore;
class CTransferManagerDlg;

class CMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(CMainFrame)
public:
    // Command ids of the frame's own commands; each docking bar has the id of the command that
    // shows and hides it.
    enum : UINT
    {
        kIdWindowTabs = 295,
        kIdFieldChooser = 32835,
        kIdShowOutputBar = 32776,
        kIdShowWorkBar = 32786,
        kIdConnectionFolder = 32833,
        kIdFullScreen = 32842,
        kIdConnectRdbms = 32899,
        kIdOpenSqlEditor = 32900,
        kIdProfiler = 32909,
        kIdDebugger = 32910,
        kIdShowWatchList = 32946,
        kIdShowBreakpoints = 32949,
        kIdShowCallStack = 32950,
    };
    // Resource ids of the frame's toolbars.
    enum : UINT
    {
        kMainToolBar = 99,
        kDebugToolBar = 317,
        kObjectToolBar = 277,
        kToolsToolBar = 350,
        kFullScreenToolBar = 274,
    };

    // Creates the preference store on the XMLPath folder, which loads preference.xml and shows
    // its own messages when it cannot, and reads the profiles and General preferences from it; the
    // caller tests the store's found and loaded flags.
    explicit CMainFrame(const CString& strXMLPath);
    ~CMainFrame() override;

    APreferenceStore* GetPreferenceStore() const { return m_pPreferenceStore; }

    // ---- Bars ----
    AOutputBar* GetOutputBar() { return &m_wndOutputBar; }
    ADockingBar* GetWorkBar() { return &m_wndWorkBar; }
    ADockingBar* GetWatchList() { return &m_wndWatchList; }
    ADockingBar* GetBreakpointList() { return &m_wndBreakpoints; }
    ADockingBar* GetCallStack() { return &m_wndCallStack; }
    AStatusBar* GetStatusBar() { return &m_wndStatusBar; }
    // The status bar once it has been created, else null (the application's accessor).
    AStatusBar* GetStatusBarPointer() const { return m_pStatusBar; }
    // The toolbar of resource nID (99, 317, 277, 350); null for any other id.
    AToolBar* GetToolBar(UINT nID);
    // The floating toolbar of full-screen mode; null while the mode is off.
    AToolBar* GetFullScreenBar() const { return m_pFullScreenBar; }
    CDialogBar* GetFieldChooser() { return &m_wndFieldChooser; }

    // ---- FTP transfer manager ----
    // Made when the window is created; its window may be missing when it could not be created.
    CTransferManagerDlg* GetTransferManager() const { return m_pTransferManager; }
    int GetTransferType() const { return m_nTransferType; }

    // ---- Window tabs ----
    CViewManager* GetViewManager() { return &m_wndViewManager; }
    CWindowManager* GetWindowManager() { return &m_windowManager; }
    BOOL AreWindowTabsOn() const { return m_nWindowTabs != 0; }
    CMainFrame* SetWindowTabsOn();
    CMainFrame* SetWindowTabsOff();
    // After a document was opened or created: the tab bar shows itself when window tabs are on.
    void RefreshWindowTabs();
    // Set by the window manager when a child window was created; cleared by RefreshWindowTabs.
    CMainFrame* SetChildWindowCreated();
    BOOL IsChildWindowCreated() const { return m_bChildWindowCreated; }

    BOOL IsOutputBarVisible() const { return IsBarVisible(m_wndOutputBar); }
    BOOL IsWatchListVisible() const { return IsBarVisible(m_wndWatchList); }
    BOOL IsBreakpointListVisible() const { return IsBarVisible(m_wndBreakpoints); }
    BOOL IsCallStackVisible() const { return IsBarVisible(m_wndCallStack); }
    BOOL IsWorkBarVisible() const { return IsBarVisible(m_wndWorkBar); }
    void ShowOutputBar(BOOL bShow) { ShowBar(m_wndOutputBar, bShow); }
    void ShowWatchList(BOOL bShow) { ShowBar(m_wndWatchList, bShow); }
    void ShowBreakpointList(BOOL bShow) { ShowBar(m_wndBreakpoints, bShow); }
    void ShowCallStack(BOOL bShow) { ShowBar(m_wndCallStack, bShow); }
    void ShowWorkBar(BOOL bShow) { ShowBar(m_wndWorkBar, bShow); }

    // ---- Output services ----
    // Null string pointers count as empty strings. A visible output bar gets the line; a hidden
    // one keeps message, detail1 and detail2 in the compile-error lists while they are being
    // collected, and drops the line otherwise.
    void WriteOutput(const CString* pMessage, const CString* pDetail1 = nullptr,
                     const CString* pDetail2 = nullptr, const CString* pDetail3 = nullptr,
                     const CString* pDetail4 = nullptr, int nNumber = 0, void* pObject = nullptr,
                     void* pData = nullptr);
    void WriteOutputText(const char* pszMessage, const char* pszDetail1 = nullptr,
                         const char* pszDetail2 = nullptr, const char* pszDetail3 = nullptr,
                         const char* pszDetail4 = nullptr, int nNumber = 0, void* pObject = nullptr,
                         void* pData = nullptr);
    // The same after showing the output bar.
    void ShowOutput(const CString* pMessage, const CString* pDetail1 = nullptr,
                    const CString* pDetail2 = nullptr, const CString* pDetail3 = nullptr,
                    const CString* pDetail4 = nullptr, int nNumber = 0, void* pObject = nullptr,
                    void* pData = nullptr);
    void ShowOutputText(const char* pszMessage, const char* pszDetail1 = nullptr,
                        const char* pszDetail2 = nullptr, const char* pszDetail3 = nullptr,
                        const char* pszDetail4 = nullptr, int nNumber = 0, void* pObject = nullptr,
                        void* pData = nullptr);
    void ClearOutput();
    void ClearFindOutput() { m_wndOutputBar.ClearFind(); }
    void ClearAdaptorOutput() { m_wndOutputBar.ClearAdaptor(); }
    void ClearFtpOutput() { m_wndOutputBar.ClearFtp(); }
    // Compile errors written while the bar is hidden are kept from now until the flag is cleared.
    void SetCompileErrorsPending(BOOL bPending) { m_bCollectLines = bPending; }
    BOOL AreCompileErrorsPending() const { return m_bCollectLines; }
    CStringArray& GetPendingMessages() { return m_arrPendingMessages; }
    CStringArray& GetPendingDetails1() { return m_arrPendingDetails1; }
    CStringArray& GetPendingDetails2() { return m_arrPendingDetails2; }

    // ---- Full-screen mode ----
    void SwitchFullScreen();
    // Needs an active child window; without one nothing happens.
    void StartFullScreen();
    // Does nothing when the mode is off, so any caller may call it at any time.
    void EndFullScreen();
    BOOL IsFullScreen() const { return m_bFullScreen; }

    // ---- Command-enable flags ----
    // Object and connect commands are enabled by the tree node that has the focus.
    void SetCommandEnabled(UINT nID, BOOL bEnabled) { m_commandFlags[nID] = bEnabled ? 1 : 0; }
    BOOL IsCommandEnabled(UINT nID) const;

    // ---- Status bar ----
    // Shows the text in the message pane and keeps it as the text shown when idle.
    void SetStatusText(const char* pszText);
    const CString& GetStatusText() const { return m_strStatusText; }

    // The editor font as the Editor preferences of FontsAndColors give it.
    const LOGFONT& GetEditorFont() const { return m_editorFont; }
    // Fills lf from a height and a face name; the name is cut to fit the face-name field.
    static void MakeEditorFont(LOGFONT& lf, const CString& strHeight, const CString& strFace);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The window manager sees every command and update request before the frame's own routing.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The idle message is the status text once one was set.
    void GetMessageString(UINT nID, CString& rMessage) const override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnShowOutputBar();
    afx_msg void OnShowWorkBar();
    afx_msg void OnShowWatchList();
    afx_msg void OnShowBreakpointList();
    afx_msg void OnShowCallStack();
    afx_msg void OnFullScreen();
    afx_msg void OnUpdateFullScreen(CCmdUI* pCmdUI);
    afx_msg void OnToggleToolbar();
    afx_msg void OnUpdateToggleToolbar(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateToolBars();
    BOOL CreateReBar();
    BOOL CreateStatusBar();
    // Pane modes and colours of the status bar, the record indicator off.
    void SetupStatusPanes();
    BOOL CreateDockingBars();
    void CreateTransferManager();
    void ReleaseTransferManager();
    BOOL CreateFieldChooser();
    void CreateWindowTabs();
    void DockBars();
    BOOL IsBarVisible(const CControlBar& bar) const;
    void ShowBar(CControlBar& bar, BOOL bShow);
    // The four toolbars in the order the full-screen mode saves and restores them.
    AToolBar* ToolBarAt(int nIndex);
    void SaveBarStates();
    // Asks to reload the preferences when another program changed preference.xml.
    void CheckPreferenceFile();

    APreferenceStore* m_pPreferenceStore = nullptr;

    // The toolbars (main, debugger, object, tools) and the floating toolbar of full-screen mode.
    AToolBar m_wndToolBar;
    AToolBar m_wndDebugBar;
    AToolBar m_wndObjectBar;
    AToolBar m_wndToolsBar;
    AToolBar* m_pFullScreenBar = nullptr;
    CReBar m_wndReBar;
    AStatusBar m_wndStatusBar;
    AStatusBar* m_pStatusBar = nullptr; // set once the bar exists; the application's accessor reads it
    ADockingBar m_wndWorkBar;
    AOutputBar m_wndOutputBar;
    ADockingBar m_wndWatchList;
    ADockingBar m_wndBreakpoints;
    ADockingBar m_wndCallStack;
    CDialogBar m_wndFieldChooser;

    // Window tabs: the tab bar, the manager of the MDI client that feeds it, and the tabs flag.
    CViewManager m_wndViewManager;
    CWindowManager m_windowManager;
    int m_nWindowTabs = 0;
    BOOL m_bChildWindowCreated = FALSE;

    // The FTP transfer manager (deletes itself with its window) and its settings from the profile.
    CTransferManagerDlg* m_pTransferManager = nullptr;
    BOOL m_bTransferManagerWindow = FALSE; // its window was made (and will delete it)
    int m_nTransferType = 2;
    int m_nShowTransferManager = 0;

    std::map<UINT, BYTE> m_commandFlags;
    CString m_strStatusText;
    LOGFONT m_editorFont = {};

    // Compile errors kept while the output bar is hidden.
    BOOL m_bCollectLines = FALSE;
    std::mutex m_pendingMutex; // statement threads write output too
    CStringArray m_arrPendingMessages;
    CStringArray m_arrPendingDetails1;
    CStringArray m_arrPendingDetails2;

    // Full-screen state: what was visible before the mode, the window's place and the child's state.
    BOOL m_bFullScreen = FALSE;
    int m_bWorkBarWasVisible = FALSE;
    int m_bOutputBarWasVisible = FALSE;
    BYTE m_toolBarsWereVisible[4] = {};
    BYTE m_bStatusBarWasVisible = 0;
    CRect m_rectBeforeFullScreen;
    BYTE m_bChildWasMaximized = 0;
};

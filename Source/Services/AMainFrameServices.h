// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Main frame services: AMainFrameServices, the main window as every floor below the shell sees it.
// It is the MDI frame window itself, holds the switches and flags the floors below set and read
// (the command-enable flags the tree nodes set, the script hot-key capture, the debugger and
// profiler switches, the compile-error lines kept while the output bar is hidden, the hand-over
// of the explain-plan text ...) and declares, pure virtual, what only the shell's CMainFrame gives
// (its bars, the output services, window tabs, full-screen mode, menus). Windows-and-controls
// floor; reached through TarvikApp()->GetMainFrame() (TarvikMainFrame() for short). UI thread
// unless a member says otherwise.
#pragma once

#include "ATreeHost.h"

#include "core/CString.h"
#include "core/CStringArray.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/WinGdi.h"

#include <atomic>
#include <map>
#include <mutex>

class AConnection;
class ADockingBar;
class AMenu;
class AOracleDebuggerDebug;
class AOutputBar;
class APreferenceStore;
class AStatusBar;
class ATreeElement;
class AWorkBarDlg;
class BCMenu;
class BreakpointList;
class CallstackTree;
class CImageList;
class CView;
class CViewManager;
class CWindowManager;
class WatchList;

class AMainFrameServices : public CMDIFrameWnd
{
public:
    ~AMainFrameServices() override = default;

    // Command ids of the frame's own commands; each docking bar has the id of the command that
    // shows and hides it.
    enum : UINT
    {
        kIdWindowTabs = 295,
        kIdFieldChooser = 32835,
        kIdShowOutputBar = 32776,
        kIdFindInFiles = 8796,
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
        kIdEditHotKeys = 32891,
    };
    // Message that runs a step (a std::function<void()> at lParam) on the user-interface thread
    // for another thread, which waits until it is done; returns 1 once it ran.
    enum : UINT
    {
        kRunOnFrameThread = WM_APP + 0x2F9,
    };

    // ---- What only the shell gives (CMainFrame) ----
    // The preference store the frame owns; null after it went.
    virtual APreferenceStore* GetPreferenceStore() const = 0;
    // The application's work bar dialog; null before it has initialised and after the frame's
    // destructor gave it up.
    virtual AWorkBarDlg* GetWorkBarDlg() const = 0;
    // The same work bar as the nodes, the server families and the helpers see it: its element list,
    // active node, tree control, context menu and project state.
    virtual ATreeHost* GetTreeHost() const = 0;
    // What a window takes of the work tree's current node (ViewContainer, the editor views): the
    // node itself (for those that keep it), its element type, schema, object name, connection and
    // the first connection text its root gave it, and where it stands in the tree (the work bar
    // fills it with ATreeHost::GetNodeValues).
    using ActiveNode = ATreeNodeValues;
    // FALSE, and node untouched, without a work bar or a current node.
    virtual BOOL GetActiveNode(ActiveNode& node) const = 0;
    // The work bar's node images: 20 x 20, or with bSmall 16 x 16 on white (for combo boxes and
    // dialogs); null without a work bar.
    virtual CImageList* GetNodeImages(BOOL bSmall) const = 0;
    // Writes the work bar's project (asking for a name first when it has none or the save-as mode
    // is on): 1 when written, 0 when cancelled or failed and without a work bar.
    virtual int SaveProject() = 0;
    // The bars. The status bar once it has been created, else null (GetStatusBarPointer).
    virtual AOutputBar* GetOutputBar() = 0;
    // The debugger bars: watch, breakpoints, call stack.
    virtual WatchList* GetWatchList() = 0;
    virtual BreakpointList* GetBreakpointList() = 0;
    virtual CallstackTree* GetCallStack() = 0;
    // Refills the breakpoint bar from the application's breakpoint list (user-interface thread).
    virtual void RefreshBreakpointBar() = 0;
    // At every stop of the debugger: the watch and call-stack bars read the values and the
    // backtrace through the stopped session's thread (user-interface thread; the thread is
    // stopped and its connection idle meanwhile).
    virtual void RefreshDebuggerBars(AOracleDebuggerDebug* pThread) { (void)pThread; }
    // The session's thread is about to go: no bar reads through it any more (user-interface
    // thread).
    virtual void ForgetDebuggerThread(AOracleDebuggerDebug* pThread) { (void)pThread; }
    virtual AStatusBar* GetStatusBar() = 0;
    virtual AStatusBar* GetStatusBarPointer() const = 0;
    virtual void ShowOutputBar(BOOL bShow) = 0;
    // The output bar opens the bottom row, the watch, breakpoint and call-stack bars follow it
    // left to right (AUtil::DockBottomBars).
    virtual void DockBottomBars() = 0;
    // The menus: the main menu, and the editor context menu the SQL editor views pop up.
    virtual BCMenu* GetMainMenu() = 0;
    virtual AMenu* GetEditorContextMenu() = 0;

    // Window tabs: the tab bar and the manager of the MDI client that feeds it.
    virtual CViewManager* GetViewManager() = 0;
    virtual CWindowManager* GetWindowManager() = 0;
    BOOL AreWindowTabsOn() const { return m_nWindowTabs != 0; }
    virtual AMainFrameServices* SetWindowTabsOn() = 0;
    virtual AMainFrameServices* SetWindowTabsOff() = 0;
    // After a document was opened or created: the tab bar shows itself when window tabs are on.
    virtual void RefreshWindowTabs() = 0;
    // Set by the window manager when a child window was created; cleared by RefreshWindowTabs.
    AMainFrameServices* SetChildWindowCreated();
    BOOL IsChildWindowCreated() const { return m_bChildWindowCreated; }

    // ---- Output services ----
    // Null string pointers count as empty strings. A visible output bar gets the line; a hidden
    // one keeps message, detail1 and detail2 in the compile-error lists while they are being
    // collected, and drops the line otherwise.
    virtual void WriteOutput(const CString* pMessage, const CString* pDetail1 = nullptr,
                             const CString* pDetail2 = nullptr, const CString* pDetail3 = nullptr,
                             const CString* pDetail4 = nullptr, int nNumber = 0, void* pObject = nullptr,
                             void* pData = nullptr) = 0;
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
    // Clear one pane of the output bar; ClearOutput also removes the status bar's highlight.
    virtual void ClearOutput() = 0;
    virtual void ClearFindResults() = 0;
    virtual void ClearAdaptorOutput() = 0;
    virtual void ClearFTPMessages() = 0;
    // After an upload: a file row (name, size) or a folder row for the FTP browser's file list
    // when lpszRemoteFolder is exactly the folder it shows; otherwise nothing.
    virtual void OnFtpFileUploaded(const char* lpszRemoteName, ULONGLONG nSize,
                                   const char* lpszRemoteFolder) = 0;
    virtual void OnFtpFolderUploaded(const char* lpszFolderName, const char* lpszRemoteFolder) = 0;
    // A line of script output (no time stamp), or a find line without details; nothing while
    // the output bar is hidden.
    virtual void WriteAdaptorOutput(const CString& text) = 0;
    virtual void WriteFindOutput(const CString& text) = 0;
    // Compile errors written while the bar is hidden are kept from now until the flag is cleared.
    // Any thread.
    void SetCompileErrorsPending(BOOL bPending) { m_bCollectLines = bPending; }
    BOOL AreCompileErrorsPending() const { return m_bCollectLines.load(); }
    CStringArray& GetPendingMessages() { return m_arrPendingMessages; }
    CStringArray& GetPendingDetails1() { return m_arrPendingDetails1; }
    CStringArray& GetPendingDetails2() { return m_arrPendingDetails2; }
    // Under the lists' lock: when the flag is set and the message list has lines, copies them to
    // lines, empties the three lists and clears the flag; TRUE then, FALSE with nothing taken.
    BOOL TakePendingCompileErrors(CStringArray& lines);

    // ---- Full-screen mode ----
    virtual void SwitchFullScreen() = 0;
    // Does nothing when the mode is off, so any caller may call it at any time.
    virtual void EndFullScreen() = 0;
    BOOL IsFullScreen() const { return m_bFullScreen; }

    // ---- Commands and windows of the shell ----
    // Command 32900 (Ctrl+M): a browse window on the active node's connection (or on the first
    // connection root); messages 566 without a connection root, 5184 when it is not connected.
    virtual void OnOpenSqlEditor() = 0;
    // Creates the SQL history window on first use (owner this frame), then shows it; the window
    // tells the frame when it is gone.
    virtual void ShowSqlHistory() = 0;
    virtual void ForgetSqlHistoryDialog(class ASQLHistorie* pDlg) = 0;
    // Activates and closes every window working on the node's connection, each through its
    // frame's close command (which may ask to save). FALSE as soon as one stays open (a cancelled
    // save or a close lock); TRUE without a connection.
    virtual BOOL CloseConnectionViews(ATreeElement* pNode) = 0;
    // The view a script works on: the active view as command 1174 last remembered it; null when
    // there was none or its window has gone since.
    virtual CView* GetScriptView() const = 0;
    // The progress window of the DDL extract run that goes on, whose Cancel stops the run; null
    // while none runs. The run's server round trips serve its messages while they wait.
    virtual CWnd* GetExtractProgressWindow() = 0;

    // ---- Status bar ----
    // Shows the text in the message pane and keeps it as the text shown when idle.
    virtual void SetStatusText(const char* pszText) = 0;
    const CString& GetStatusText() const { return m_strStatusText; }

    // ---- Column selection: one flag for the whole program (command 8838 toggles it) ----
    // The editor views select and draw rectangles of characters while it is on.
    static BOOL IsColumnSelectionMode();
    static void SetColumnSelectionMode(BOOL bColumnSelection);

    // ---- The editor font ----
    // The editor font as the Editor preferences of FontsAndColors give it (ChooseEditorFont).
    const LOGFONT& GetEditorFont() const { return m_editorFont; }
    // Fills lf from a height and a face name; the name is cut to fit the face-name field.
    static void MakeEditorFont(LOGFONT& lf, const CString& strHeight, const CString& strFace);
    // The font the SQL editors use: MakeEditorFont's, unless the stored height is missing (0) or
    // the face is missing or not installed (CFont::IsFaceInstalled); then the desktop's
    // fixed-pitch font at its default size (CFont::GetSystemFixedFont) with the editor's weight,
    // character set and pitch. TRUE when it fell back so.
    static BOOL ChooseEditorFont(LOGFONT& lf, const CString& strHeight, const CString& strFace);

    // ---- Hand-over of the explain-plan statement ----
    // The statement an editor hands to the next explain-plan window, with its server kind (-1:
    // none). The window's editor takes it at its initial update and clears it.
    void SetExplainText(int nKind, const CString& text)
    {
        m_nExplainKind = nKind;
        m_strExplainText = text;
    }
    const CString& GetExplainText() const { return m_strExplainText; }
    int GetExplainKind() const { return m_nExplainKind; }

    // ---- Script hot keys: capture of the key that starts a bound script ----
    BOOL IsAdaptorMode() const { return m_bAdaptorMode; }
    void SetAdaptorMode(BOOL bOn) { m_bAdaptorMode = bOn ? 1 : 0; }
    // TRUE from the start of an adaptor script until the script engine reports its end.
    BOOL IsAdaptorScriptRunning() const { return m_bAdaptorScriptRunning; }
    void SetAdaptorScriptRunning(BOOL bRunning) { m_bAdaptorScriptRunning = bRunning ? 1 : 0; }
    // The path of the running script, shown when another run is refused.
    void SetRunningScriptName(const CString& path) { m_strRunningScriptName = path; }
    const CString& GetRunningScriptName() const { return m_strRunningScriptName; }
    BOOL IsAdaptorShift() const { return m_bAdaptorShift; }
    void SetAdaptorShift(BOOL bDown) { m_bAdaptorShift = bDown ? 1 : 0; }
    BOOL IsAdaptorAlt() const { return m_bAdaptorAlt; }
    void SetAdaptorAlt(BOOL bDown) { m_bAdaptorAlt = bDown ? 1 : 0; }
    BOOL IsAdaptorControl() const { return m_bAdaptorControl; }
    void SetAdaptorControl(BOOL bDown) { m_bAdaptorControl = bDown ? 1 : 0; }
    BOOL IsAdaptorKeyTaken() const { return m_bAdaptorKeyTaken; }
    void SetAdaptorKeyTaken(BOOL bTaken) { m_bAdaptorKeyTaken = bTaken ? 1 : 0; }
    BOOL IsAdaptorSkipKey() const { return m_bAdaptorSkipKey; }
    void SetAdaptorSkipKey(BOOL bSkip) { m_bAdaptorSkipKey = bSkip ? 1 : 0; }

    // ---- Connection folder ----
    // The server-kind page and the stored profile chosen in the connection-folder sheet (-1:
    // none); the login dialogs read them and set both back to -1.
    void SetSelectedConnectionFolder(int nPage) { m_nSelectedConnectionFolder = nPage; }
    int GetSelectedConnectionFolder() const { return m_nSelectedConnectionFolder; }
    void SetSelectedConnectionProfile(int nIndex) { m_nSelectedConnectionProfile = nIndex; }
    int GetSelectedConnectionProfile() const { return m_nSelectedConnectionProfile; }

    // ---- Project prompts ----
    // Set while the project commands send File Open: the document manager's prompt then asks for
    // a project to open (8723) or to merge in (8722).
    void SetOpenProjectMode(BOOL bOn) { m_bOpenProjectMode = bOn; }
    BOOL IsOpenProjectMode() const { return m_bOpenProjectMode; }
    void SetMergeProjectMode(BOOL bOn) { m_bMergeProjectMode = bOn; }
    BOOL IsMergeProjectMode() const { return m_bMergeProjectMode; }
    // Set while command 8724 saves the project: the writer then asks for a new file name.
    void SetSaveProjectAsMode(BOOL bOn) { m_bSaveProjectAsMode = bOn; }
    BOOL IsSaveProjectAsMode() const { return m_bSaveProjectAsMode; }

    // ---- Debugger and profiler switches ----
    // The profiler toggle (the checked state of 32909), apart from the command's enable flag that
    // every node resets on focus: editors of stored units opened while it is on show timings.
    // The debug mode (32910) that makes compiles add DEBUG; the running mark of a debug session,
    // set by the SQL editor and the debugger.
    BOOL IsProfilerOn() const { return m_bProfilerOn; }
    BOOL GetCompileDebug() const { return m_bDebugMode; }
    void SetCompileDebug(BOOL bOn) { m_bDebugMode = bOn; }
    void SetDebuggerRunning(BOOL bRunning) { m_bDebuggerRunning = bRunning; }
    BOOL IsDebuggerRunning() const { return m_bDebuggerRunning; }

    // ---- Help ----
    // The help context of what the user works in: 5100 while an object form is active, a list
    // view's help id while that view is, 0 after either is destroyed.
    void SetHelpContext(int nContext) { m_nHelpContext = nContext; }
    int GetHelpContext() const { return m_nHelpContext; }

    // ---- Command-enable flags ----
    // Object and connect commands are enabled by the tree node that has the focus. A command of
    // a group (the MySQL check modes, the debugger steps ...) shares its group's flag.
    void SetCommandEnabled(UINT nID, BOOL bEnabled) { m_commandFlags[FlagOfCommand(nID)] = bEnabled ? 1 : 0; }
    BOOL IsCommandEnabled(UINT nID) const;
    // The command whose flag nID reads: the first command of its group, or nID itself.
    static UINT FlagOfCommand(UINT nID);
    // TRUE for the commands whose update handler reports their flag.
    static BOOL IsFlagCommand(UINT nID);
    // The tree nodes' setters, one per command or group.
    void SetConnectOracleEnabled(BOOL b) { SetCommandEnabled(32787, b); }
    void SetConnectMySqlEnabled(BOOL b) { SetCommandEnabled(32826, b); }
    void SetConnectInterbaseEnabled(BOOL b) { SetCommandEnabled(32898, b); }
    void SetConnectVelocisEnabled(BOOL b) { SetCommandEnabled(32892, b); }
    void SetConnectPostgreSQLEnabled(BOOL b) { SetCommandEnabled(32983, b); }
    void SetConnectMSSQLEnabled(BOOL b) { SetCommandEnabled(33007, b); }
    void SetConnectDB2Enabled(BOOL b) { SetCommandEnabled(33008, b); }
    void SetConnectIngresEnabled(BOOL b) { SetCommandEnabled(33009, b); }
    void SetConnectAnalyticEnabled(BOOL b) { SetCommandEnabled(33015, b); }
    void SetConnectArchiverEnabled(BOOL b) { SetCommandEnabled(33016, b); }
    void SetConnectNORQEnabled(BOOL b) { SetCommandEnabled(33018, b); }
    void SetConnectionFolderEnabled(BOOL b) { SetCommandEnabled(32833, b); }
    void SetEditTextEnabled(BOOL b) { SetCommandEnabled(32827, b); }
    BOOL IsEditTextEnabled() const { return IsCommandEnabled(32827); }
    // Set while the work bar (its dialog or the work tree) has the keyboard focus; Copy Text
    // (32828) is enabled exactly then.
    void SetWorkBarFocused(BOOL bFocused)
    {
        m_bWorkBarFocused = bFocused ? 1 : 0;
        SetCommandEnabled(32828, bFocused);
    }
    BOOL IsWorkBarFocused() const { return m_bWorkBarFocused; }
    void SetCheckPlsqlEnabled(BOOL b) { SetCommandEnabled(32773, b); }
    void SetLockedObjectsEnabled(BOOL b) { SetCommandEnabled(32834, b); }
    void SetSessionsEnabled(BOOL b) { SetCommandEnabled(32934, b); }
    void SetBrowserEnabled(BOOL b) { SetCommandEnabled(32837, b); }
    void SetDatabaseSizeEnabled(BOOL b) { SetCommandEnabled(32839, b); }
    void SetExecuteEnabled(BOOL b) { SetCommandEnabled(32840, b); }
    void SetAddObjectEnabled(BOOL b) { SetCommandEnabled(32843, b); }
    void SetAlterObjectEnabled(BOOL b) { SetCommandEnabled(32844, b); }
    void SetDropObjectEnabled(BOOL b) { SetCommandEnabled(32845, b); }
    void SetSaveObjectEnabled(BOOL b) { SetCommandEnabled(32851, b); }
    void SetExtractObjectEnabled(BOOL b) { SetCommandEnabled(32846, b); }
    void SetObjectFinderEnabled(BOOL b) { SetCommandEnabled(32847, b); }
    void SetRefreshEnabled(BOOL b) { SetCommandEnabled(32848, b); }
    void SetDisconnectEnabled(BOOL b) { SetCommandEnabled(32852, b); }
    void SetExplainPlanEnabled(BOOL b) { SetCommandEnabled(32854, b); }
    void SetDebuggerEnabled(BOOL b) { SetCommandEnabled(32910, b); }
    void SetProfilerEnabled(BOOL b) { SetCommandEnabled(32909, b); }
    void SetCheckTableEnabled(BOOL b) { SetCommandEnabled(32870, b); }
    void SetRepairTableEnabled(BOOL b) { SetCommandEnabled(32875, b); }
    void SetOptimizeTableEnabled(BOOL b) { SetCommandEnabled(32862, b); }
    void SetAnalyzeTableEnabled(BOOL b) { SetCommandEnabled(32874, b); }
    void SetCancelSqlEnabled(BOOL b) { SetCommandEnabled(32908, b); }
    void SetRemoveFromProjectEnabled(BOOL b) { SetCommandEnabled(32925, b); }
    void SetAddFilesToProjectEnabled(BOOL b) { SetCommandEnabled(32831, b); }
    void SetDeleteFolderEnabled(BOOL b) { SetCommandEnabled(32945, b); }
    void SetNewFolderEnabled(BOOL b) { SetCommandEnabled(32789, b); }
    void SetCreateDatabaseEnabled(BOOL b) { SetCommandEnabled(32929, b); }
    void SetDropDatabaseEnabled(BOOL b) { SetCommandEnabled(32930, b); }
    void SetMarkColumnUnusedEnabled(BOOL b) { SetCommandEnabled(32937, b); }
    void SetEnableObjectEnabled(BOOL b) { SetCommandEnabled(32938, b); }
    void SetDisableObjectEnabled(BOOL b) { SetCommandEnabled(32939, b); }
    void SetTablespaceCheckEnabled(BOOL b) { SetCommandEnabled(32920, b); }
    void SetOnlineEnabled(BOOL b) { SetCommandEnabled(8757, b); }
    void SetOfflineEnabled(BOOL b) { SetCommandEnabled(8758, b); }
    void SetUserManagerEnabled(BOOL b) { SetCommandEnabled(32953, b); }
    void SetImageViewerEnabled(BOOL b) { SetCommandEnabled(32924, b); }
    void SetMp3PlayerEnabled(BOOL b) { SetCommandEnabled(32947, b); }
    void SetCompileEnabled(BOOL b) { SetCommandEnabled(32856, b); }
    void SetInstanceInfoEnabled(BOOL b) { SetCommandEnabled(8718, b); }
    void SetDropUnusedColumnsEnabled(BOOL b) { SetCommandEnabled(32941, b); }
    void SetDatabaseMonitorEnabled(BOOL b) { SetCommandEnabled(8719, b); }
    void SetDbaToolboxEnabled(BOOL b) { SetCommandEnabled(8773, b); }
    void SetPropertiesEnabled(BOOL b) { SetCommandEnabled(8822, b); }
    // Truncate object (8870): only a node that offers truncation enables it on its focus.
    void SetTruncateEnabled(BOOL b) { SetCommandEnabled(8870, b); }
    BOOL IsExplainPlanEnabled() const { return IsCommandEnabled(32854); }

protected:
    AMainFrameServices() = default;

    // The compile-error lines kept while the output bar is hidden (WriteOutput adds to them).
    std::atomic<BOOL> m_bCollectLines{FALSE}; // set and read by statement threads as well
    std::mutex m_pendingMutex;                // statement threads write output too
    CStringArray m_arrPendingMessages;
    CStringArray m_arrPendingDetails1;
    CStringArray m_arrPendingDetails2;

    // The flags and switches the shell's commands set as well.
    std::map<UINT, BYTE> m_commandFlags;
    int m_nWindowTabs = 0;
    BOOL m_bChildWindowCreated = FALSE;
    BOOL m_bFullScreen = FALSE;
    BOOL m_bProfilerOn = FALSE;
    BOOL m_bDebugMode = FALSE;
    CString m_strStatusText;
    LOGFONT m_editorFont = {};
    BOOL m_bDebuggerRunning = FALSE;

    // Script hot-key capture (see ProcessAdaptorKey of the application).
    BYTE m_bAdaptorMode = 0;
    BYTE m_bAdaptorShift = 0;
    BYTE m_bAdaptorAlt = 0;
    BYTE m_bAdaptorControl = 0;
    BYTE m_bAdaptorKeyTaken = 0;
    BYTE m_bAdaptorSkipKey = 0;

private:
    BOOL m_bWorkBarFocused = FALSE;
    int m_nSelectedConnectionFolder = -1;  // page of the connection-folder sheet, -1 none
    int m_nSelectedConnectionProfile = -1; // profile index on that page, -1 none
    BOOL m_bOpenProjectMode = FALSE;
    BOOL m_bMergeProjectMode = FALSE;
    BOOL m_bSaveProjectAsMode = FALSE;
    CString m_strExplainText; // for the next explain-plan window
    int m_nExplainKind = -1;
    int m_nHelpContext = 0;                    // see SetHelpContext
    volatile BYTE m_bAdaptorScriptRunning = 0; // set and cleared across threads
    CString m_strRunningScriptName;
};

// TarvikApp()->GetMainFrame(): the running program's main frame, null without an application
// object of the program or before its frame is made and after it went.
AMainFrameServices* TarvikMainFrame();
// TarvikMainFrame()->GetTreeHost(): the work bar as the floors below the shell see it, null
// without a main frame and while the work bar has not initialised.
ATreeHost* TarvikTreeHost();

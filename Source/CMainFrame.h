// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CMainFrame, the program's MDI main window with its menus, the rebar with the
// four toolbars, the status bar, the docking work, output and debugger bars, the output services
// and full-screen mode. It owns the preference store. Created by the application object; the
// floors below the shell reach it as AMainFrameServices through TarvikApp()->GetMainFrame().
#pragma once

#include "Services/AMainFrameServices.h"
#include "Merge/AMergeShellServices.h"
#include "Ftp/AFtpShellServices.h"
#include "Merge/CompareStatusSink.h"
#include "DockableWindow/ADockingBar.h"
#include "AMenu/AMenu.h"
#include "DockableWindow/AOutputBar.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "DockableWindow/BreakpointList.h"
#include "DockableWindow/CallstackTree.h"
#include "DockableWindow/WatchList.h"
#include "BCMenu/BCMenu.h"
#include "Windows/ASoundPlayer.h"
#include "Windows/AStatusBar.h"
#include "Windows/AToolBar.h"
#include "TabView/CViewManager.h"
#include "TabView/CWindowManager.h"
#include "Ftp/CFtpFileFind.h"
#include "Ftp/CFtpSite.h"
#include "core/CStringArray.h"
#include "ui/CDialogBar.h"
#include "ui/CReBar.h"
#include "ui/WinGdi.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

class ADDLGenerator;
class AConnection;
class AOracleCompileConfirmDlg;
class AOracleConnection;
class APreferenceStore;
class ASQLHistorie;
class ATreeElement;
class CHookManagerDlg;
class CView;
class CTransferManagerDlg;
class AFTPTreeCtrl;
class CFtpConnection;
class CFtpListView;
class CFtpSession;
class CTarvikApp;

class CMainFrame : public AMainFrameServices, public AMergeShellServices, public AFtpShellServices
{
    DECLARE_DYNAMIC(CMainFrame)
public:
    // Command 32900 (Ctrl+M): a browse window on the active node's connection (or on the first
    // connection root); messages 566 without a connection root, 5184 when it is not connected.
    afx_msg void OnOpenSqlEditor() override;
    // The openers of one server kind each (32913 Oracle, 32914 MySQL, 32915 Velocis, 32916
    // InterBase, 32984 PostgreSQL, 32951 SQL Server, 33012 DB2, 33011 Ingres, 33013 SAND
    // Analytic, 33014 SAND Archiver, 33017 NORQ): the active node, or the first connection root
    // of the kind, gives the browse window's connection; 5184 when it is not connected, 566
    // without a root of the kind. A pending SQL text survives for the new window.
    afx_msg void OnOpenOracleEditor();
    afx_msg void OnOpenMySqlEditor();
    afx_msg void OnOpenVelocisEditor();
    afx_msg void OnOpenInterbaseEditor();
    afx_msg void OnOpenPostgreSQLEditor();
    afx_msg void OnOpenMSSQLEditor();
    afx_msg void OnOpenDB2Editor();
    afx_msg void OnOpenIngresEditor();
    afx_msg void OnOpenAnalyticEditor();
    afx_msg void OnOpenArchiverEditor();
    afx_msg void OnOpenNORQEditor();
    // Entry of the SQL editor views: runs OnOpenOracleEditor.
    void OpenOracleEditor() { OnOpenOracleEditor(); }
    // The main toolbar's TBN_DROPDOWN: the connect commands under 32899, the openers under 32900,
    // tracked at the button's lower left corner with this frame as owner.
    afx_msg void OnToolbarDropDown(NMHDR* pNotifyStruct, LRESULT* pResult);
    // Fills the drop-down menu of a toolbar button (32899 or 32900); FALSE for any other button.
    static BOOL BuildDropDownMenu(UINT nButton, class AMenu& menu);
    // Command 1199: a browse window on the connection of the editor that sent 1200 (with its
    // selected lines, or its whole text) or of the active tree node; a plain new editor when no
    // connection can be had. Command 1201: "Open into browser" of a project file node.
    afx_msg void OnOpenIntoBrowser();
    afx_msg void OnOpenFileIntoBrowser();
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

    APreferenceStore* GetPreferenceStore() const override { return m_pPreferenceStore; }
    AWorkBarDlg* GetWorkBarDlg() const override;
    ATreeHost* GetTreeHost() const override;
    BOOL GetActiveNode(ActiveNode& node) const override;
    CImageList* GetNodeImages(BOOL bSmall) const override;
    int SaveProject() override;

    // ---- Bars ----
    AOutputBar* GetOutputBar() override { return &m_wndOutputBar; }
    ADockingBar* GetWorkBar() { return &m_wndWorkBar; }
    WatchList* GetWatchList() override { return &m_wndWatchList; }
    BreakpointList* GetBreakpointList() override { return &m_wndBreakpoints; }
    CallstackTree* GetCallStack() override { return &m_wndCallStack; }
    void RefreshBreakpointBar() override { m_wndBreakpoints.Refresh(); }
    void RefreshDebuggerBars(AOracleDebuggerDebug* pThread) override;
    void ForgetDebuggerThread(AOracleDebuggerDebug* pThread) override;
    AStatusBar* GetStatusBar() override { return &m_wndStatusBar; }
    AStatusBar* GetStatusBarPointer() const override { return m_pStatusBar; }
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
    CViewManager* GetViewManager() override { return &m_wndViewManager; }
    CWindowManager* GetWindowManager() override { return &m_windowManager; }
    CMainFrame* SetWindowTabsOn() override;
    CMainFrame* SetWindowTabsOff() override;
    void RefreshWindowTabs() override;
    // Sets a pane text of the main status bar, runs the bar's idle update and repaints it now.
    void SetStatusPaneText(int nPane, const CString& text);
    // ---- FTP session (CMainFrameFtp.cpp, CMainFrameFtpList.cpp) ----
    // The frame owns the program's one FTP session; the FTP window (CFtpListView) and the work
    // bar's FTP Server tree only show it. Every call on the session (connect, change folder, list)
    // runs on a worker (AUtil::RunInWorker) while this thread waits with the FTP window's input
    // flowing, so Cancel (1865) stops it through the session's cancel flag. Trace lines go to the
    // output bar's FTP pane and begin with "[<thread id>] "; none holds a password.
    //
    // Opens the session: pszServer a saved site's name (any letter case; its own login is used),
    // else a host or an FTP URL reached with pszUser, pszPassword and the FTP_ preferences. TRUE
    // when connected. Without a server name the site manager chooses the site.
    BOOL ConnectFtp(const char* pszServer, const char* pszUser, const char* pszPassword) override;
    // ConnectFtp without a server: the site manager (CConnectDlg, CMainFrameFtpSites.cpp). Connect
    // connects to the chosen site by its profile name when the fields are that saved site's, else
    // to the fields' own values (address, login, port, retries, folders) without a profile name.
    // FALSE on Cancel.
    BOOL ConnectFtpThroughSiteManager();
    // Connects to m_ftpSite once it is chosen (the rest of ConnectFtp): the address completed by
    // the initial folder, a fresh session, the URL checked, the attempts, then the tree.
    BOOL OpenFtpSite();
    // The FTP list view registers itself on its first update and unregisters (null) when it goes.
    void SetFtpListView(CFtpListView* pView) override;
    CFtpListView* GetFtpListView() const { return m_pFtpListView; }
    // The work bar's FTP Server tree; null before the work bar exists.
    AFTPTreeCtrl* GetFtpTree();
    // Empties tree and list (unless bKeepTree), puts the root "/" in, lists it and walks down the
    // folders of strPath ("/"-separated, letter case ignored), selecting and listing each level.
    void PopulateFtpTree(const CString& strPath, BOOL bKeepTree);
    // Lists the remote folder into the list and, below hItem, into the tree (bRefresh: the item's
    // children are made anew). FALSE when the folder could not be entered or the connection is gone.
    BOOL ListFtpFolder(const CString& strPath, HTREEITEM hItem, BOOL bRefresh);
    // TRUE while the server still answers; otherwise the connection is closed and deleted.
    BOOL CheckFtpConnection();
    // strOut gets the server's last reply (line ends removed); with FTP_OnlyTrace "1" a box shows
    // the text and the reply.
    void ShowFtpError(CString& strOut, LPCTSTR lpszTitle, LPCTSTR lpszText);
    // A failed FTP operation: ShowFtpError's box, then the server's response and strTraceLine
    // as level-3 trace lines.
    void ReportFtpError(LPCTSTR lpszTitle, const CString& strText, const CString& strTraceLine);
    // Closes connection and session with their trace lines; the active document is titled "Not
    // Connected"; tree and list are emptied.
    void FtpDisconnect() override;
    // Queues the upload of a local file (or, with a path ending in "/", a folder to create) as
    // strRemoteName below the current remote folder, with the session's login; traces the local path.
    void UploadFtpFile(const CString& strLocalPath, const CString& strRemoteName) override;
    // ---- FTP file operations (CMainFrameFtpFiles.cpp) ----
    // Download (1869) of the selected rows into the site's download folder, each local target
    // that folder, "/" and the row's name. An existing target is asked about first (Yes, Yes to
    // All, No, Cancel). A row whose name holds "/" or a control character, or is "." or "..",
    // is refused with a message and nothing is written for it.
    void DownloadFtpSelection();
    // Queues the download of one remote file (an absolute path) into the local file.
    void DownloadFtpFile(const CString& strRemotePath, ULONGLONG nSize, const CString& strLocalPath);
    // Queues a remote folder with everything below it: each remote path is mapped segment by
    // segment below strLocalFolder; an entry whose local path would leave it is skipped with a
    // trace line. The entries gathered are queued even when the listing failed part-way; FALSE
    // then.
    BOOL DownloadFtpFolder(const CString& strRemoteFolder, const CString& strLocalFolder);
    // One entry of a folder collected for download: the folder itself (empty name, size 0) or
    // one of its files.
    struct FtpFolderEntry
    {
        CString name;       // the file's name as listed; empty for the folder itself
        CString path;       // the remote folder that holds it, absolute
        ULONGLONG size = 0; // bytes
    };
    // Collects strFolder (a name below the connection's current folder) with its sub-folders,
    // depth first, and changes back to the current folder. FALSE when a folder could not be
    // entered or listed, or lies more than kFtpFolderDepth levels down (a server's folder that
    // links back to itself); the entries gathered until then stay.
    BOOL CollectFtpFolder(const CString& strFolder, std::vector<FtpFolderEntry>& entries);
    // Deletes the remote folder strFolder (below the current folder) with its contents, depth
    // first: each folder's files, then its sub-folders, then the folder itself. The first failure
    // stops everything with the "FTP Delete Error" box and its two trace lines; FALSE then.
    BOOL DeleteFtpFolder(const CString& strFolder);
    static constexpr int kFtpFolderDepth = 64;
    // New Folder (1876): a provisional folder row at the top whose label editor opens with "New
    // Folder" selected; the end of the edit creates the folder (or, cancelled, removes the row).
    afx_msg void OnFtpNewFolder();
    void StartFtpLabelEdit(NMLVDISPINFO* pInfo) override;
    // The end of a label edit of the list: creates the new folder, or renames the row's file or
    // folder on the server; the row and the tree follow what the server did.
    void FinishFtpLabelEdit(NMLVDISPINFO* pInfo) override;
    BOOL IsFtpNewFolderPending() const { return m_bFtpNewFolder; }
    // A listed name that could address another folder (on the server or, once downloaded, here):
    // empty, ".", "..", or holding "/", "\\" or a control character.
    static BOOL IsUnsafeFtpName(const CString& name);
    // The frame's own handler of an FTP command or its update (the FTP list view passes its
    // commands here); FALSE when the frame has none.
    BOOL RouteFtpCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The tree's selection change goes to OnFtpTreeSelChanged first.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    const CFtpSite& GetFtpSite() const { return m_ftpSite; }
    CString GetFtpServerName() const { return m_strFtpServer; }
    CString GetFtpFolder() const { return m_strFtpFolder; }
    BOOL IsFtpConnected() const { return m_pFtpConnection != nullptr; }
    BOOL IsFtpSessionOpen() const { return m_pFtpSession != nullptr; }
    BOOL IsFtpBusy() const { return m_bFtpBusy; }
    // Called after each batch of listed entries has been shown (tests; null for none).
    std::function<void(int nRows)> m_fnFtpBatchShown;

    BOOL IsOutputBarVisible() const { return IsBarVisible(m_wndOutputBar); }
    BOOL IsWatchListVisible() const { return IsBarVisible(m_wndWatchList); }
    BOOL IsBreakpointListVisible() const { return IsBarVisible(m_wndBreakpoints); }
    BOOL IsCallStackVisible() const { return IsBarVisible(m_wndCallStack); }
    BOOL IsWorkBarVisible() const { return IsBarVisible(m_wndWorkBar); }
    void ShowOutputBar(BOOL bShow) override { ShowBar(m_wndOutputBar, bShow); }
    void DockBottomBars() override;
    void ShowWatchList(BOOL bShow) { ShowBar(m_wndWatchList, bShow); }
    void ShowBreakpointList(BOOL bShow) { ShowBar(m_wndBreakpoints, bShow); }
    void ShowCallStack(BOOL bShow) { ShowBar(m_wndCallStack, bShow); }
    void ShowWorkBar(BOOL bShow) { ShowBar(m_wndWorkBar, bShow); }

    // ---- Output services ----
    void WriteOutput(const CString* pMessage, const CString* pDetail1 = nullptr,
                     const CString* pDetail2 = nullptr, const CString* pDetail3 = nullptr,
                     const CString* pDetail4 = nullptr, int nNumber = 0, void* pObject = nullptr,
                     void* pData = nullptr) override;
    void ClearOutput() override;
    void ClearFindResults() override { m_wndOutputBar.ClearFindResults(); }
    void ClearAdaptorOutput() override { m_wndOutputBar.ClearAdaptorOutput(); }
    void ClearFTPMessages() override { m_wndOutputBar.ClearFTPMessages(); }
    // The transfer manager's report of a finished upload (CMainFrameFtpFiles.cpp): a file row, or
    // a folder row with its tree item, only when lpszRemoteFolder is exactly the folder shown.
    void OnFtpFileUploaded(const char* lpszRemoteName, ULONGLONG nSize,
                           const char* lpszRemoteFolder) override;
    void OnFtpFolderUploaded(const char* lpszFolderName, const char* lpszRemoteFolder) override;
    void WriteAdaptorOutput(const CString& text) override;
    void WriteFindOutput(const CString& text) override;

    // ---- Full-screen mode ----
    void SwitchFullScreen() override;
    // Needs an active child window; without one nothing happens.
    void StartFullScreen();
    void EndFullScreen() override;

    // ---- Script hot keys: capture of the key that starts a bound script ----
    // The script engine's messages: 1025 an error record, 1027 the script finished. Both clear
    // the running flag and close the template tree's "running" notice; 1025 also shows the output
    // bar's Adaptor Output pane.
    afx_msg LRESULT OnScriptError(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnScriptFinished(WPARAM wParam, LPARAM lParam);
    // 1081: a workbook operation of the application's Excel object, handed over by another thread;
    // returns 1 once it ran.
    afx_msg LRESULT OnExcelOperation(WPARAM wParam, LPARAM lParam);
    // The transfer manager's finish (1083, 1085) and status lines (1084): wParam the trace level,
    // lParam the text (valid during the call), written to the FTP trace.
    afx_msg LRESULT OnTransferLine(WPARAM wParam, LPARAM lParam);
    // Runs the script bound to the key with the captured modifier states (CMainFrameAdaptor.cpp).
    void RunAdaptorForKey(int nKey);
    // Arms the capture: the keystroke that chose the command is skipped, the next key runs its script.
    afx_msg void OnAdaptorKeys();
    // Find in files (8796, Ctrl+Alt+F): runs the modal FindFilesDlg.
    afx_msg void OnFindInFiles();
    afx_msg void OnUpdateAdaptorKeys(CCmdUI* pCmdUI);
    // 8798: after the question 1421 (any answer but No) stops the running script (BasicStop);
    // enabled while a script runs.
    afx_msg void OnStopAdaptor();
    afx_msg void OnUpdateStopAdaptor(CCmdUI* pCmdUI);
    // 8774: shows the script workbench on top of the other windows.
    afx_msg void OnAdaptorScript();
    // Scripts drive the status bar's progress with commands whose high word holds the value
    // (CMainFrameAdaptor.cpp): 1178 begins a progress from 1 to the value when none is active,
    // 1179 sets the position to the value and 1180 ends the progress and repaints the bar, both
    // only for the progress 1178 began. Every command then takes the frame's normal routing.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL IsScriptProgressActive() const { return m_bScriptProgress; }

    // ---- Macro recorder (CMainFrameMacro.cpp) ----
    // Stores the recording flag and switches the status bar's record indicator on or off; while
    // it is set, AUtil's cursor requests show the recorder cursor. Called by the macro manager.
    void SetMacroRecording(BOOL bOn);
    BOOL IsMacroRecording() const { return m_bMacroRecording; }
    void SetRecordingMacro(BOOL bOn) { SetMacroRecording(bOn); }
    BOOL IsRecordingMacro() const { return IsMacroRecording(); }
    // The macro manager dialog, null until first use and after its window has gone.
    CHookManagerDlg* GetMacroDialog() const { return m_pMacroDlg; }
    // Called by the dialog when its window is gone.
    void ForgetMacroDialog(CHookManagerDlg* pDlg);
    // 8741: creates the macro manager, or shows it again.
    afx_msg void OnMacroManager();
    // 8743: a click of the dialog's "Start Playback"; without a dialog only creates it.
    afx_msg void OnPlayMacro();
    // 8856: starts a recording, creating the dialog first when there is none.
    afx_msg void OnRecordMacro();
    afx_msg void OnUpdateMacroCommand(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRecordMacro(CCmdUI* pCmdUI);

    // ---- SQL history window (CMainFrameSqlHistory.cpp) ----
    // The SQL history window, null until first use and after its window has gone.
    ASQLHistorie* GetSqlHistoryDialog() const { return m_pSqlHistoryDlg; }
    // Called by the window when it is gone.
    void ForgetSqlHistoryDialog(ASQLHistorie* pDlg) override;
    void ShowSqlHistory() override;
    // 8751 (Ctrl+Alt+H), always enabled; the SQL editor and the result view forward theirs here.
    afx_msg void OnSqlHistory();
    afx_msg void OnUpdateSqlHistory(CCmdUI* pCmdUI);
    afx_msg LRESULT OnRunOnFrameThread(WPARAM wParam, LPARAM lParam);

    // ---- Disconnect and the confirmed node commands (CMainFrameNodeCommands.cpp) ----
    // Disconnects one connection root: with bAsk after question 8667. Any other node shows 8666.
    // Closes the connection's windows first; when one of them stays open nothing else changes.
    // Then the project's files forget the connection and the root goes with its clones and
    // children. TRUE when it was disconnected.
    BOOL DisconnectRoot(ATreeElement* pRoot, BOOL bAsk);
    BOOL CloseConnectionViews(ATreeElement* pNode) override;

    // ---- Object commands on the active node (CMainFrameObjectCommands.cpp) ----
    // 32840, 32843, 32844 and 32848: the active node's OnExecute, OnNewObject, OnAlterObject and
    // RefreshNode.
    afx_msg void OnExecute();
    afx_msg void OnAddObject();
    afx_msg void OnAlterObject();
    afx_msg void OnRefresh();
    // 1159 (Try to reconnect, on a root without connection): the active node's Connect and, when
    // it connected, its RefreshNode.
    afx_msg void OnTryReconnect();
    // 32953: the MySQL user manager on the active node's connection (MySQL nodes only).
    afx_msg void OnUserManager();
    // 32934: the session monitor of the active node's server kind (Oracle, MySQL, SQL Server) on
    // its connection; a node of any other kind opens nothing.
    afx_msg void OnSessions();
    // 32845: a multiple selection is confirmed in one list (operation "Remove file/clone" for a
    // file or clone, else "Drop object"), clones go at once, the others when their drop succeeds;
    // one node is asked the question of its element type first. A root whose connection the
    // extract run uses is refused with a message.
    afx_msg void OnDropObject();
    // 32837: a browse window on the SELECT of the active node's object; nothing without a node or
    // without a connection.
    afx_msg void OnBrowser();
    // The MySQL table maintenance on the active node, when it is a node of the MySQL family (only
    // the table node carries them out; the enable flags keep the commands for it): 32862 Optimize,
    // 32874 Analyze, 32870-32873 Check (Quick, Fast, Changed, Extended), 32875 and 32876 Repair
    // (Quick, Extended).
    afx_msg void OnOptimizeTable();
    afx_msg void OnAnalyzeTable();
    afx_msg void OnCheckTableQuick();
    afx_msg void OnCheckTableFast();
    afx_msg void OnCheckTableChanged();
    afx_msg void OnCheckTableExtended();
    afx_msg void OnRepairTableQuick();
    afx_msg void OnRepairTableExtended();
    // 32834: the lock window for the active node; 32847: the object finder without a node.
    afx_msg void OnLockedObjects();
    // 32854: the explain-plan window for the active node (the form's node), whose server kind
    // decides, unless an SQL editor is active: it hands over its selection and its server kind
    // (SetExplainText), which take the place of the node's, and its own node opens the window.
    // Oracle with a connection opens the window; MySQL, Velocis and InterBase answer 553, 555 and
    // 554; anything else 556.
    afx_msg void OnExplainPlan();
    afx_msg void OnObjectFinder();
    // 32839: the tablespace size dialog; 32773: the PL/SQL source check with its options.
    afx_msg void OnDatabaseSize();
    afx_msg void OnCheckPlsql();
    // 8718: the instance manager, 32920: the tablespace checker, each on the active node (which
    // becomes the next window's node).
    afx_msg void OnInstanceManager();
    afx_msg void OnTablespaceChecker();
    // 8719: the database monitor on the active node's Oracle connection, after its rights on the
    // monitor's twelve views were checked (message 5144 naming the refused ones, and no window);
    // nothing for a node without an Oracle connection.
    afx_msg void OnDatabaseMonitor();
    // Command 8808: the dependency graph of the work bar's current node (template 58); enabled
    // while that node is an Oracle object of a kind the graph draws and has a connection.
    afx_msg void OnShowGraphicalDependencies();
    afx_msg void OnUpdateShowGraphicalDependencies(CCmdUI* pCmdUI);
    // ---- Media and tool commands (CMainFrameToolCommands.cpp) ----
    // 32947: the active node's file by its extension: MP3 through the media layer (the path as
    // a file URL), WAV, MID and RMI through the sound player, each after stopping what plays;
    // other extensions nothing. 32948 stops both.
    afx_msg void OnPlayMedia();
    afx_msg void OnStopMedia();
    void StopMedia();
    // 33010: the active node's help topic (ATreeElement::ShowHelp).
    afx_msg void OnShowNodeHelp();
    // 8773: the DBA toolbox of the active node's server (Oracle, MySQL, SQL Server; others nothing).
    afx_msg void OnDbaToolbox();
    // 1153: the compile errors of the active node's object in the output bar (Oracle nodes);
    // 1154: an Oracle trigger node's source in the stored-unit editor.
    afx_msg void OnShowErrors();
    afx_msg void OnLoadSourcecode();
    // 1147: publishes the active node's table to Oracle through the NORQ gateway: the MySQL
    // generator (NORQWizard) for a node on a MySQL connection, the SQL Server one
    // (NORQMSSQLWizard) on a SQL Server connection; nothing for other kinds or without a node.
    afx_msg void OnPublishObjectToOracle();
    // 32979: the forum notice (string 1118, as a hint) the first time in a run, then the forum's
    // thread list.
    afx_msg void OnForum();
    // 32982: the tutorial window (ATutorial), modal.
    afx_msg void OnTutorial();
    // 8823: the output bar, the work bar's FTP Server page and the FTP browser; with the preference
    // FTP_ShowConnect "1" the connection through the site manager. Enabled while the frame has no
    // FTP list view.
    afx_msg void OnFtpAccess();
    afx_msg void OnUpdateFtpAccess(CCmdUI* pCmdUI);
    // 32973: the logo's blend percentage (AAlphaBlendingDlg), applied and stored as the user lets
    // go of the slider.
    afx_msg void OnAlphaBlending();
    // The work bar's active node, null without one.
    ATreeElement* ActiveWorkNode();
    // Opens a window through the opener with the active node as the form element (cleared after).
    void OpenOnActiveNode(BOOL (CTarvikApp::*pfnOpen)());
    // 57603 when no document takes it: saves the project. Enabled while the work tree's save
    // flag is set (else the framework's default stands).
    afx_msg void OnFileSave();
    afx_msg void OnUpdateFileSave(CCmdUI* pCmdUI);

    // ---- DDL extraction (CMainFrameExtract.cpp) ----
    // 32846 "Extract DDL from objects": the options dialog; the selected nodes (or the active one)
    // queue their generators on the application's extract list; later duplicates go, the list is
    // ordered by processing order (higher first); each generator gets the eleven options and its
    // script is written by WriteGeneratedScript, generators appended meanwhile last (duplicates of
    // them go too). A run with account generators asks the initial password first. The progress
    // window's Cancel (or Escape) stops the run, breaking a running statement off. Every
    // generator is deleted at the end.
    afx_msg void OnExtractObjects();
    // Lets the generator write its script on a worker (AUtil::RunInWorker) and appends it at the
    // end of its connection's script window (one undo step; during an extract run the window
    // takes the run's scripts at most ten times a second, all of them one undo step, the last
    // ones when the run ends); without one, opens a no-run browse
    // window on the connection's root with the script, read-only and disabled until the run ends,
    // which becomes that connection's script window. A user's own editor is never written to.
    // FALSE when the script was not produced (the run was cancelled, the generator failed) or no
    // window could be opened.
    BOOL WriteGeneratedScript(ADDLGenerator* pGenerator);
    // TRUE while an extract run goes on; TRUE for a connection that run works on (collected or
    // written generators, selected nodes): such a root is not disconnected or removed meanwhile.
    BOOL IsExtractRunning() const { return m_pExtractRun != nullptr; }
    BOOL IsConnectionInExtract(const AConnection* pConnection) const;
    CWnd* GetExtractProgressWindow() override;

    // ---- Batch compile of Oracle objects (CMainFrameCompile.cpp) ----
    enum : UINT
    {
        kIdCompile = 32856,
        kIdCompileWithDependents = 1182,
    };
    // 32856 (dependents mode off) and 1182 (on): the selected nodes in AOracleCompileConfirmDlg
    // (line prefix 557), then CompileSelectedObjects on OK. Nothing unless the active node's
    // connection is an Oracle one, and nothing while a batch compile runs (both disabled then;
    // 1182, which has no flag, is also disabled without an Oracle connection).
    afx_msg void OnCompile();
    afx_msg void OnCompileWithDependents();
    afx_msg void OnUpdateCompile(CCmdUI* pCmdUI);
    afx_msg void OnUpdateCompileWithDependents(CCmdUI* pCmdUI);
    // The batch compile on the active node's Oracle connection, in the user-interface thread
    // between cancel checks (Escape, or the progress window's Cancel answered Yes): line 1476,
    // every confirmed node's objects read (the progress window 1479 meanwhile), in dependents
    // mode the objects depending on them added (each once), the list compiled from its last line
    // to its first with the status-bar progress, summary 1503 and the active node refreshed. A
    // cancel before the compiling compiles nothing; one during it keeps what was compiled; no
    // summary after either. A failing list query shows its error, a failing dependents query
    // error 1478; neither compiles anything.
    void CompileSelectedObjects(AOracleCompileConfirmDlg* pDialog);
    BOOL IsCompileRunning() const { return m_bCompileRunning; }
    // Whether a batch compile runs on the connection (it holds it until the run ends).
    BOOL IsConnectionInCompile(const AConnection* pConnection) const;
    // One object of the work list.
    struct CompileEntry
    {
        CString owner;
        CString name;
        int nKind = 0; // the compile kind (AOracleUtil::kProcedure ...), 0 for a type that does not compile
        CString status;
        CString type; // the dictionary's object type
        // "owner - name - kind - status", which tells two entries apart.
        CString Line() const;
    };
    // The query that lists the objects a node of the element type stands for (owner, name,
    // status, object type), with the schema as a literal ('' doubled); *pKind gets the kind of
    // every row, 0 where each row's object type gives it. Empty for a node of another type.
    static CString CompileListQuery(int nElementType, const CString& schema, int* pKind = nullptr);
    // The query of the objects depending on one (owner, name, type, status), the values as literals.
    static CString CompileDependentsQuery(const CString& owner, const CString& name,
                                          const CString& objectType);
    // The compile kind of a dictionary object type, 0 for any other; and back (empty for 0).
    static int CompileKindOfType(const CString& objectType);
    static CString CompileTypeOfKind(int nKind);

    // ---- Compare tool (CMainFrameServices.cpp) ----
    // The backup switch: when on, MakeBackupCopy copies a file aside before it is overwritten.
    void SetBackup(BOOL bBackup) { m_bBackup = bBackup; }
    BOOL IsBackupOn() const { return m_bBackup; }
    // Copies the file at pszPath to its backup name ("<folder>/<name>.<ext>.bak", "<folder>/<name>.bak"
    // without an extension), replacing an older backup. TRUE when the switch is off, the file does
    // not exist or the copy worked; otherwise asks whether to go on without a backup (TRUE on Yes).
    BOOL MakeBackupCopy(const char* pszPath) override;
    static CString MakeBackupName(const CString& strPath);
    // Before the compare tool writes a file (AMergeShellServices): a read-only target asks "<path> is
    // read-only. Would you like to save it under another name?" and the file dialog then gives the new
    // target, again until a writable one is chosen. FALSE when the user declines or cancels.
    BOOL CheckWritableTarget(CString& strPath) override;

    // ---- Compare command and comparisons (CMainFrameCompare.cpp) ----
    // 8864: lets an open compare window offer to save its changed sides (Cancel ends the command),
    // then DoFileOpen without paths.
    afx_msg void OnCompareFiles();
    // Opens a comparison: when a path is missing or names nothing, the open dialog (preset with
    // both paths and bRecurse; Cancel gives FALSE) gives the paths, the recurse flag and the
    // file-name filter. A folder paired with a file stands for the file of that name inside it.
    // Two folders fill the folder compare window (opened on first use) through a DiffContext
    // counted by a CompareCounter; two files go to ShowMergeDoc. TRUE unless cancelled.
    BOOL DoFileOpen(LPCTSTR pszLeftPath = nullptr, LPCTSTR pszRightPath = nullptr, BOOL bRecurse = FALSE);
    // Opens the pair in the file compare window (a new one when none is open; an open one first
    // asks whether to save its changed sides, and Cancel keeps it as it is), loads both files and
    // compares them: the panes are titled "name.extension" and the header shows both paths. A
    // file that cannot be read gives "File not found: %1"; a comparison that finds nothing to show
    // closes the window. FALSE when the pair is not shown.
    BOOL ShowMergeDoc(const char* pszLeftPath, const char* pszRightPath) override;
    // The copy of the folder window: the target's write check (which may choose another target),
    // its backup, then the copy through a file beside the target renamed over it, so a failure
    // leaves target and backup as they were. FALSE with "<target> was not replaced: <reason>".
    BOOL SyncFiles(const char* pszSource, const char* pszTarget, CString& strError) override;
    // Stores the result for the item of the folder window's row and rewrites the row.
    void UpdateItemStatus(int nResult, int nRow) override;
    // Whether the last folder comparison asked for subfolders (the comparison itself stays at the
    // top level).
    BOOL IsRecurse() const { return m_bRecurse; }

    // The counters of the folder comparison's results, in this order: same, binary same,
    // different, binary different, error, left-only file, left-only folder, right-only file,
    // right-only folder.
    enum
    {
        kCountSame,
        kCountBinarySame,
        kCountDifferent,
        kCountBinaryDifferent,
        kCountError,
        kCountLeftFile,
        kCountLeftFolder,
        kCountRightFile,
        kCountRightFolder,
        kCompareCounterCount
    };
    const int* GetCompareCounters() const { return m_nCompareCounters; }
    // "s:%d bs:%d d:%d bd:%d lf:%d ld:%d rf:%d rd:%d e:%d" with the counters.
    static CString FormatCompareCounters(const int* pCounters);
    // The main window's sink of one folder comparison: making it clears the frame's counters; each
    // result adds one to its counter and shows them all in the folder window's counter pane.
    class CompareCounter : public CompareStatusSink
    {
    public:
        explicit CompareCounter(CMainFrame* pFrame);
        void ReportResult(unsigned char result) override;

    private:
        CMainFrame* m_pFrame;
    };

    // ---- Menus (CMainFrameMenus.cpp) ----
    // Loads the main menu (resource 99) with the icons of the toolbar commands and the installed
    // syntax files; returns its handle, which the frame keeps (null when the resource is missing).
    HMENU BuildMainMenu();
    // Puts one item per syntax file (at most 20, commands 1202 on, captions without folder and
    // extension) into the syntax-file submenu of the menu bar and removes its placeholder.
    // FALSE when the bar has no such submenu.
    static BOOL FillSyntaxFilesMenu(HMENU hMenuBar, const CStringArray& files);
    BCMenu* GetMainMenu() override { return &m_menuMain; }
    // "Number n" of the recent files (8706..8715) and projects (8759..8768): opens entry n
    // (AUtil::OpenFile); nothing for an entry not stored.
    enum : UINT
    {
        kIdFirstRecentFile = 8706,
        kIdFirstRecentProject = 8759,
    };
    afx_msg void OnRecentFile(UINT nID);
    afx_msg void OnRecentProject(UINT nID);
    // (Re)builds the editor context menu from the source-type preferences and the explain-plan
    // flag as they are now.
    void BuildEditorContextMenu();
    // The editor context menu, kept for the frame's lifetime. It shows the preferences and the
    // explain-plan flag as they were when the frame was created (or at the last
    // BuildEditorContextMenu); the menu itself, with its pictures, is made on the first call.
    AMenu* GetEditorContextMenu() override;

    // ---- Debugger and profiler switches (CMainFramePreferences.cpp) ----
    // 32909: the profiler toggle, with its toolbar button's check state.
    afx_msg void OnProfiler();
    // 32910: switches the PL/SQL debug mode of the active node's Oracle connection (nothing for
    // another kind): refused with 352 while a debug session runs with the mode on; switched on, it
    // runs the debug package's self check and, when that fails, shows 793 and switches the mode
    // off again (the session's setting stays as switched). The toolbar button shows the mode.
    afx_msg void OnDebuggerOnOff();
    // 32881-32889, the debugger's step commands: enabled while a debug session runs.
    afx_msg void OnUpdateDebuggerStep(CCmdUI* pCmdUI);
    // 32909: enabled by its flag, checked while the profiler is on.
    afx_msg void OnUpdateProfiler(CCmdUI* pCmdUI);
    // 32910: enabled by its flag while no debug session runs, checked while the debug mode is on.
    afx_msg void OnUpdateDebugger(CCmdUI* pCmdUI);
    // 32943 and 32944: checked for the language the program runs in, enabled for the other.
    afx_msg void OnUpdateLanguage(CCmdUI* pCmdUI);

    // ---- Preferences (CMainFramePreferences.cpp) ----
    // 32829: the modal "Preferences" sheet with its five tabs; also the editor's context menu.
    void ShowPreferences();
    afx_msg void OnPreferences();
    // The 26 syntax selection commands: each is enabled exactly while its source type (the six
    // SQL dialects: "SQL") is "1" in the Editor preferences, read at every update.
    static BOOL IsSyntaxCommand(UINT nID);
    afx_msg void OnUpdateSyntaxCommand(CCmdUI* pCmdUI);

    // ---- Database, project and language commands (CMainFrameDatabaseCommands.cpp) ----
    // 32929: on a MySQL node, the name from dialog 381, CREATE DATABASE on the node's connection,
    // line 329 or 330 (with the server's text) in the output bar, and the node refreshed.
    afx_msg void OnCreateDatabase();
    // 32930 and 32925: the drop-object command (the nodes decide what dropping means).
    afx_msg void OnDropDatabase();
    afx_msg void OnRemoveFromProject();
    // 57602: taken and nothing done when no document window takes it.
    afx_msg void OnFileClose();
    // 8874: the syntax-file installation dialog; always enabled.
    afx_msg void OnSyntaxFileManagement();
    afx_msg void OnUpdateSyntaxFileManagement(CCmdUI* pCmdUI);
    // 8822: the active node's OnProperties.
    afx_msg void OnProperties();
    // 32944 and 32943: StoreLanguage with "ENGLISH" or "GERMAN".
    afx_msg void OnLanguageEnglish();
    afx_msg void OnLanguageGerman();
    // Writes the registry value Language (HKEY_LOCAL_MACHINE\Software\Tarvik) and the
    // application's language word, then message 870; a failed write is reported as an error and
    // changes nothing. TRUE when stored.
    BOOL StoreLanguage(LPCTSTR pszLanguage);

    // ---- Help ----
    // 57667 "List of all TarvikSQL help topics.": the page of the help context when it has one,
    // the contents without a context.
    afx_msg void OnHelpIndex();

    // ---- Status bar ----
    void SetStatusText(const char* pszText) override;

    CView* GetScriptView() const override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The window manager sees every command and update request before the frame's own routing.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The idle message is the status text once one was set.
    void GetMessageString(UINT nID, CString& rMessage) const override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    // The end of the session (SIGTERM, SIGINT): what a close keeps is kept (the bar states, as
    // the user left them), without the close's questions; the windows go after.
    afx_msg void OnEndSession(BOOL bEnding);
    // Stops the program's workers and waits for them while the windows they call still exist.
    afx_msg void OnDestroy();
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
    // Shows the shortcut page of the application's accelerator manager; OK gives the frame the
    // new table.
    afx_msg void OnEditHotKeys();
    // Reports the flag of a flag command; passes any other command on.
    afx_msg void OnUpdateCommandFlag(CCmdUI* pCmdUI);
    // A text shown in the message pane becomes the status text.
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg void OnRememberActiveView();
    DECLARE_MESSAGE_MAP()

private:
    // Deletes the floating full-screen toolbar with the frame it floats in.
    void DeleteFullScreenBar();
    // The string nID of the string table, or pszFallback when the table has none.
    static CString LoadText(UINT nID, const char* pszFallback);
    BOOL CreateToolBars();
    BOOL CreateReBar();
    BOOL CreateStatusBar();
    // Pane modes and colours of the status bar, the record indicator off.
    void SetupStatusPanes();
    BOOL CreateDockingBars();
    void CreateTransferManager();
    // Shows the transfer manager when hidden and hides it when shown; the next start keeps the choice.
    // The connect commands: a new root of the kind, the user logs in through its dialog.
    afx_msg void OnConnectOracle();
    // 32833: the connection folder at the page of StartupDatabase; a chosen profile becomes a new
    // root of its kind, logged in with the stored values.
    afx_msg void OnConnectionFolder();
    afx_msg void OnConnectMySql();
    afx_msg void OnConnectInterbase();
    afx_msg void OnConnectVelocis();
    afx_msg void OnConnectPostgreSQL();
    afx_msg void OnConnectMSSQL();
    afx_msg void OnConnectDB2();
    afx_msg void OnConnectIngres();
    afx_msg void OnConnectAnalytic();
    afx_msg void OnConnectArchiver();
    afx_msg void OnConnectNORQ();
    // An unnamed folder under the selected node of the work tree.
    afx_msg void OnNewProjectFolder();
    // The project commands (CMainFrameProject.cpp). 8720: after question 1008 for an unsaved
    // project, empties the project (AWorkBarDlg::NewProject).
    afx_msg void OnNewProject();
    // 8721: marks the work bar focused and saves the project.
    afx_msg void OnSaveProject();
    // 8722 and 8723: the document manager's prompt in merge or open-project mode; the chosen
    // ".all" file goes to AWorkBarDlg::OpenProject.
    afx_msg void OnMergeProject();
    afx_msg void OnOpenProject();
    // 8724: saves the project under a name asked for.
    afx_msg void OnSaveProjectAs();
    // 32945: after question 783, removes the active folder node with its contents.
    afx_msg void OnDeleteFolder();
    // 1143: after question 1010, removes the active clone node with its children.
    afx_msg void OnRemoveClone();
    // Question 1010, then (unless No) the node with its children leaves the work bar; its object
    // stays on the server. TRUE when it was removed; the project node is never removed.
    BOOL RemoveCloneAfterQuestion(ATreeElement* pNode);
    // The node commands on the active node or, after one confirmation, on every selected node:
    // 32852 Disconnect, 8870 Truncate, 32937 Mark column unused, 32938 Enable, 32939 Disable,
    // 32941 Drop unused columns, 8757 Set object online and 8758 Set object offline (the nodes'
    // OnEnableObject and OnDisableObject).
    afx_msg void OnDisconnect();
    afx_msg void OnTruncateObject();
    afx_msg void OnMarkColumnUnused();
    afx_msg void OnEnableObject();
    afx_msg void OnDisableObject();
    afx_msg void OnSetOnline();
    afx_msg void OnSetOffline();
    afx_msg void OnDropUnusedColumns();
    // 32853: opens the active file node, or the selected nodes left in the confirmation.
    afx_msg void OnEditActiveElement();
    afx_msg void OnUpdateEditActiveElement(CCmdUI* pCmdUI);
    // 32924: the image viewer on the active file node's file.
    afx_msg void OnImageViewer();
    // 8837 and 8838 belong to the editor views; without one active they are disabled.
    afx_msg void OnUpdateEditorOnlyCommand(CCmdUI* pCmdUI);
    // The nodes a node command works on: with a multiple selection those left in the confirmation
    // dialog (empty when it was cancelled, bMultiple TRUE); else the active node alone after the
    // question nQuestion (0: none), empty on No.
    std::vector<ATreeElement*> ConfirmNodes(UINT nOperationText, BOOL bPreferName, UINT nQuestion,
                                            BOOL& bMultiple);
    // The node operation on each of the nodes ConfirmNodes gives (without preferring names).
    void ForEachConfirmedNode(UINT nOperationText, UINT nQuestion, void (ATreeElement::*pfnOperation)());
    // A Yes/No box with the question icon, titled "TarvikSQL Question".
    BOOL AskYesNo(const CString& strQuestion);
    // 32827 and 32828: edit or copy the label of the work bar's active node.
    afx_msg void OnEditText();
    afx_msg void OnCopyText();
    // The files chosen in a multi-selection file dialog, under the selected node.
    afx_msg void OnAddFilesToProject();
    afx_msg void OnToggleTransferManager();
    afx_msg void OnUpdateToggleTransferManager(CCmdUI* pCmdUI);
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
    // The caption "TarvikSQL - [project]" with the open project's name or "unnamed project".
    static CString ComposeCaption();
    // Puts the work bar's dialog into the work bar.
    BOOL CreateWorkBarDialog();
    // Asks to save a named project with unsaved changes; FALSE when the window is to stay open.
    BOOL AskToSaveProject();
    // Deletes the catalogue entries and, when this frame's work bar is the application's, its
    // nodes, and then gives the work bar up.
    void ReleaseWorkBar();
    // What the editor context menu shows besides its fixed entries.
    struct EditorMenuChoices
    {
        BOOL bExplainPlan = FALSE;
        unsigned nSourceTypes = 0; // a bit per source type of "View as ..." whose preference is "1"
    };
    EditorMenuChoices CurrentEditorMenuChoices() const;
    void BuildEditorContextMenu(const EditorMenuChoices& choices);
    void AppendViewAsMenu(unsigned nSourceTypes);
    // A submenu of the editor context menu: the caption's string and its commands (0: separator).
    void AppendEditorSubmenu(UINT nCaptionId, std::initializer_list<UINT> commands);

    APreferenceStore* m_pPreferenceStore = nullptr;
    HWND m_hScriptView = nullptr;   // by handle: the view may go before a script asks for it
    BOOL m_bScriptProgress = FALSE; // the status bar's progress is the one a script's 1178 began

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
    AWorkBarDlg m_wndWorkBarDlg;            // fills m_wndWorkBar
    ASoundPlayer m_soundPlayer;             // wave and MIDI files of Play (32947)
    BOOL m_bForumNoticeShown = FALSE;       // the forum notice of 32979 went once this run
    CFtpListView* m_pFtpListView = nullptr; // not owned
    AOutputBar m_wndOutputBar;
    WatchList m_wndWatchList;
    BreakpointList m_wndBreakpoints;
    CallstackTree m_wndCallStack;
    CDialogBar m_wndFieldChooser;

    // Window tabs: the tab bar, the manager of the MDI client that feeds it, and the tabs flag.
    CViewManager m_wndViewManager;
    CWindowManager m_windowManager;

    // ---- FTP session state (CMainFrameFtp.cpp) ----
    // One call on the session on a worker, the user-interface thread waiting with the FTP window's
    // input flowing; the worker's last reply and last error are then this thread's. FALSE when the
    // worker could not run the call.
    BOOL RunFtpCall(const std::function<void()>& fnCall);
    // Appends one FTP trace line "[<thread id>] " + the formatted text.
    void FtpTrace(int nLevel, const CString& strText);
    // Titles the active document (FTP windows and others, as the session's title).
    void SetActiveDocumentTitle(const CString& strTitle);
    // The attempts loop of ConnectFtp; TRUE when connected.
    BOOL ConnectFtpAttempts();
    // Closes and deletes the connection and the session, tracing each when bTrace.
    void CloseFtpSession(BOOL bTrace);
    // The address GetFtpConnection is given: the server name, led by "ftps://" for a TLS site.
    CString FtpConnectAddress() const;
    // Shows the listed entries in batches; TRUE when all were shown (no Cancel).
    BOOL ShowFtpEntries(const std::vector<CFtpFileFind::Entry>& entries, HTREEITEM hItem, BOOL bAddToTree);
    void FinishFtpList();
    void OnFtpTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnFtpConnect();
    afx_msg void OnUpdateFtpConnect(CCmdUI* pCmdUI);
    afx_msg void OnFtpDisconnect();
    afx_msg void OnFtpCancel();
    afx_msg void OnUpdateFtpCancel(CCmdUI* pCmdUI);
    afx_msg void OnFtpUp();
    afx_msg void OnFtpGoTo();
    afx_msg void OnFtpRefresh();
    // The connection rule of 1864, 1866, 1867, 1868 (and of the list and the FTP page).
    afx_msg void OnUpdateFtpConnected(CCmdUI* pCmdUI);
    afx_msg void OnFtpViewStyle(UINT nID);
    afx_msg void OnUpdateFtpViewStyle(CCmdUI* pCmdUI);
    afx_msg void OnFtpSort(UINT nID);
    // The file operations' commands (CMainFrameFtpFiles.cpp): 1869, 1870, 1871, 1872, and the
    // selection rule of 1869, 1871 and 1872 (connected, no call running, a row selected).
    afx_msg void OnFtpDownload();
    afx_msg void OnFtpUpload();
    afx_msg void OnFtpDelete();
    afx_msg void OnFtpProperties();
    afx_msg void OnUpdateFtpSelection(CCmdUI* pCmdUI);
    // Removes one remote file, or one emptied folder (a name below the connection's current
    // folder), with its traces; on failure the error box and its two traces. TRUE when removed.
    BOOL RemoveFtpEntry(const CString& strName, BOOL bFolder);
    // The box and the two traces of a failed delete of strName.
    void ReportFtpDeleteError(const CString& strName);
    // Keeps the connection's current folder in strRemembered and changes into strFolder (a name
    // below it); FALSE when either fails.
    BOOL EnterFtpFolder(const CString& strFolder, CString& strRemembered);
    // Changes back into a folder EnterFtpFolder kept ("/" for an empty one); FALSE on failure.
    BOOL ReturnToFtpFolder(const CString& strRemembered);
    // Every entry of the connection's current folder, read afresh; empty when none is found.
    std::vector<CFtpFileFind::Entry> ListCurrentFtpFolder();
    // The child of hParent in the FTP tree whose text is strText exactly; null when none.
    HTREEITEM FindFtpTreeChild(HTREEITEM hParent, const CString& strText);
    // Adds a folder item strName under the tree's current item (the selected one becomes current).
    void AddFtpTreeFolder(const CString& strName);
    // The name of a label edit's end: creating the pending new folder, or renaming.
    void CreateFtpFolder(int nRow, const CString& strName);
    void RenameFtpItem(int nRow, const CString& strName);

    CFtpSite m_ftpSite;                         // the site of the session
    CString m_strFtpServer;                     // host part of the site's address
    BOOL m_bFtpSecure = FALSE;                  // the address began with "ftps://"
    CFtpSession* m_pFtpSession = nullptr;       // owned; null when closed
    CFtpConnection* m_pFtpConnection = nullptr; // owned; null when not connected
    CString m_strFtpFolder;                     // the remote folder the list shows
    HTREEITEM m_hFtpCurrentItem = nullptr;      // the tree item of that folder
    BOOL m_bFtpPathWalk = FALSE;                // set while PopulateFtpTree walks a path
    BOOL m_bFtpBusy = FALSE;                    // set while a listing is shown; Cancel clears it
    BOOL m_bFtpCalling = FALSE;                 // a call on the session runs on the worker
    BOOL m_bFtpListPending = FALSE;             // a listing waits for the end of the path walk
    BOOL m_bFtpNewFolder = FALSE;               // New Folder's label edit is open
    CString m_strFtpRenameSource;               // the row's name when its label edit began
    int m_nFtpFolderDepth = 0;                  // folders entered by CollectFtpFolder / DeleteFtpFolder

    // The FTP transfer manager (deletes itself with its window) and its settings from the profile.
    CTransferManagerDlg* m_pTransferManager = nullptr;
    BOOL m_bTransferManagerWindow = FALSE; // its window was made (and will delete it)
    int m_nTransferType = 2;
    int m_nShowTransferManager = 0;

    BOOL m_bBackup = TRUE;          // the compare tool's backup switch
    BOOL m_bRecurse = FALSE;        // the last folder comparison's recurse flag
    BOOL m_bMergeSaveAsked = FALSE; // the compare command has already offered to save the sides
    int m_nCompareCounters[kCompareCounterCount] = {};
    CString m_strSaveAsPath; // the compare tool's save-as target
    BCMenu m_menuMain;       // the main menu; also the editor template's shared menu
    AMenu m_menuEditor;      // the editor context menu
    // The choices the editor context menu is to be built with when it is first asked for; empty
    // once it is built.
    std::optional<EditorMenuChoices> m_editorMenuPending;

    // Macro recorder: the recording flag and the one macro manager dialog (it deletes itself).
    int m_bMacroRecording = 0;
    CHookManagerDlg* m_pMacroDlg = nullptr;
    // Creates the macro manager dialog when there is none; FALSE when it cannot be made.
    BOOL EnsureMacroDialog();
    // The SQL history window (it deletes itself).
    ASQLHistorie* m_pSqlHistoryDlg = nullptr;

    // The extract run's state while it runs (CMainFrameExtract.cpp); null otherwise.
    struct ExtractRun;
    ExtractRun* m_pExtractRun = nullptr;
    // Refuses (with a message) a root whose connection the extract run uses; TRUE when refused.
    BOOL RefuseWhileExtracting(ATreeElement* pNode);
    // Refuses (with a message) a root whose connection the batch compile uses; TRUE when refused.
    BOOL RefuseWhileCompiling(ATreeElement* pNode);

    // The batch compile (CMainFrameCompile.cpp): the active node's Oracle connection (null for a
    // kind whose kinds-table row compiles no stored objects), the commands' common start, and the
    // run's steps (each object compiled by the row's step).
    AOracleConnection* ActiveOracleConnection();
    // The check state of a button of the tools toolbar (32909, 32910).
    void CheckToolsButton(UINT nID, BOOL bChecked);
    void RunCompileCommand(BOOL bDependents);
    void CompileRun(CTarvikApp* pApp, AOracleConnection* pConnection, const AOracleCompileConfirmDlg& dialog);
    // FALSE when cancelled or a query failed (its error shown).
    BOOL ReadCompileList(CTarvikApp* pApp, AOracleConnection* pConnection,
                         const AOracleCompileConfirmDlg& dialog, std::vector<CompileEntry>& list);
    // FALSE when cancelled, or with bFailed when a query failed.
    BOOL AddCompileDependents(CTarvikApp* pApp, AOracleConnection* pConnection,
                              const AOracleCompileConfirmDlg& dialog, std::vector<CompileEntry>& list,
                              BOOL& bFailed);
    BOOL m_bCompileRunning = FALSE;
    const AConnection* m_pCompileConnection = nullptr; // the running compile's connection, not owned

    // Full-screen state: what was visible before the mode, the window's place and the child's state.
    int m_bWorkBarWasVisible = FALSE;
    int m_bOutputBarWasVisible = FALSE;
    BYTE m_toolBarsWereVisible[4] = {};
    BYTE m_bStatusBarWasVisible = 0;
    CRect m_rectBeforeFullScreen;
    BYTE m_bChildWasMaximized = 0;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application services: ATarvikAppServices, what the application object offers every floor below
// the shell. It holds the state one part of the program hands to another (the hand-over fields
// the next window or form takes, the program-wide lists, the start-up settings) and declares, pure
// virtual, the services only the shell can give (the main frame, the document templates, the
// compile-error listing ...), which CTarvikApp implements. Windows-and-controls floor; reached
// through TarvikApp(). UI thread unless a member says otherwise.
#pragma once

#include "core/CObList.h"
#include "core/CString.h"
#include "core/CStringArray.h"
#include "ui/CWinApp.h"

#include <atomic>
#include <memory>
#include <mutex>

class AConnection;
class AExcel;
class AExtractList;
class AMainFrameServices;
class AMySqlConnection;
class AResultViewServices;
class APaneData;
class APreferenceStore;
class ASplash;
class AStatusBar;
class ASyntaxClass;
class ATreeElement;
class AWorkBarDlg;
class CBasicEditWnd;
class CDocManagerEx;
class CDocTemplate;
class CMultiDocTemplate;
class CSampleDoc;
class CSampleView;
class CView;

class ATarvikAppServices : public CWinApp
{
public:
    ~ATarvikAppServices() override;

    // ---- What only the shell gives (CTarvikApp) ----
    // The main frame; null before it is made and after it went.
    virtual AMainFrameServices* GetMainFrame() const = 0;
    // The main frame's status bar; null without a main frame or before its bar exists.
    AStatusBar* GetStatusBar() const;
    // An information box (help id 10), and a box of the given type returning the answer.
    void ShowMessage(const char* pszText);
    int ShowMessageBox(CString strText, UINT nType);
    // Lets pending messages run, then takes one waiting message of the main window: an Escape
    // key press cancels, anything else is dropped. Without one, a cancel asked for through
    // RequestCancel counts once. Long-running loops poll it.
    virtual BOOL IsCancelRequested() = 0;
    // The same without letting pending messages run first (for a wait that holds input back).
    virtual BOOL TakeCancelRequest() = 0;
    void RequestCancel() { m_bCancel = TRUE; }
    // The DDL generators waiting for the extract run; the list owns them.
    virtual AExtractList* GetExtractList() = 0;
    // While the main frame captures a hot key: takes the key messages and returns TRUE; FALSE for
    // every other message and when nothing is captured (CTarvikAppAdaptor.cpp).
    virtual BOOL ProcessAdaptorKey(MSG* pMsg) = 0;
    // The script of the script workbench: its file's name, else the workbench's window title once
    // the window exists; empty without a workbench (CTarvikAppAdaptor.cpp).
    virtual CString GetScriptEditName() const = 0;
    // FALSE, after saying why, while a script runs or a document window holds a close lock (a
    // running statement, scrolling rows, a debugger); TRUE when every window may close.
    virtual BOOL CheckWindowsClosable() = 0;
    // The window-kind code of a program window's or view's tag (2 for the SQL editor); -1 for
    // other windows (AUtil::GetWindowKind).
    virtual int GetWindowKind(CWnd* pWindow) const = 0;
    // The first open SQL editor view (in the order of the list of open windows) whose document's
    // path equals the path in any case; null when none (AUtil::FindEditorByPath).
    virtual CView* FindEditorByPath(const CString& path) = 0;
    // Opens the object form of document template nTemplate (11: the Oracle sequence's, 24: the
    // table's) on the form element as the alter mode says; FALSE when it refused (message 5021
    // when too few resources are free) or knows no such form.
    virtual BOOL OpenForm(int nTemplate) = 0;
    // The table entry of the document templates at nIndex; null past the last entry used.
    virtual CMultiDocTemplate* GetTemplate(int nIndex) const = 0;
    // The openers of the document templates the floors below open: a new window of that kind,
    // FALSE when none was made. A ".all" file is read into the work bar as a project.
    virtual BOOL OpenSqlFile(CString strPath) = 0;
    virtual BOOL OpenBrowseTemplate() = 0;
    virtual BOOL OpenProcedureTemplate() = 0;
    virtual BOOL OpenFunctionTemplate() = 0;
    virtual BOOL OpenPackageTemplate() = 0;
    virtual BOOL OpenPackageBodyTemplate() = 0;
    virtual BOOL OpenTypeTemplate() = 0;
    virtual BOOL OpenTypeBodyTemplate() = 0;
    virtual BOOL OpenOracleTriggerSourceTemplate() = 0;
    virtual BOOL OpenImageTemplate(CString* pPath = nullptr) = 0;
    // The forum's thread window (template 38) on the thread selection, and its new-thread editor
    // (template 41).
    virtual BOOL OpenForumThreadTemplate() = 0;
    virtual BOOL OpenForumEditThreadTemplate() = 0;
    // The list window (template 56) of the pane data handed over with SetPaneData first; the slot
    // is empty again afterwards. FALSE (message 5021 when too few resources are free) when no
    // window was made: the window's view then has not taken the pane data over.
    virtual BOOL OpenListWindow() = 0;
    // Lists a stored unit's compile errors into the output bar: FALSE without a connection; TRUE
    // for a connection that is not Oracle (nothing listed); tag, connection and pData go with
    // every output line (CTarvikAppCompileErrors.cpp).
    virtual BOOL ListCompileErrors(CString owner, CString name, int nTag, AConnection* pConnection,
                                   void* pData) = 0;
    // The statements the user ran in this run, newest first (kept in memory only).
    virtual CStringArray& GetSqlHistory() = 0;
    // The syntax definitions; null when they did not load.
    virtual ASyntaxClass* GetSyntaxClass() const = 0;
    // The start-up window, which the work bar advances and destroys.
    virtual ASplash& GetSplash() = 0;
    // The application's one Excel automation object.
    virtual AExcel* GetExcel() = 0;
    // The name on the tab of the window that pWindow belongs to; null when none matches.
    virtual const CString* GetDocumentNameOfWindow(CCmdTarget* pWindow) const = 0;

    // ---- Start-up settings and switches ----
    const CString& GetXMLPath() const { return m_strXMLPath; }
    const CString& GetTemplatePath() const { return m_strTemplate; }
    const CString& GetLanguage() const { return m_strLanguage; }
    // The language word the language commands compare with; the running program keeps the
    // texts it started with.
    void SetLanguage(const CString& language) { m_strLanguage = language; }
    const CString& GetProgramPath() const { return m_strProgramPath; }
    BOOL IsTraceActive() const { return m_bTrace; }
    BOOL IsShowHelpId() const { return m_bShowHelp; }
    BOOL IsHtmlHelp() const { return m_bHtmlHelp; }

    // ---- Program-wide lists ----
    CObList& GetAllElements() { return m_allElements; }
    CObList* GetViewContainerList() { return &m_viewContainerList; }
    CObList* GetBreakpointList() { return &m_breakpointList; }
    CObList* GetWatchList() { return &m_watchList; }
    // Guard changes to and walks over the breakpoint and watch lists (the debugger thread reads
    // the breakpoints while the user sets and clears them).
    std::recursive_mutex& GetBreakpointListLock() { return m_breakpointLock; }
    std::recursive_mutex& GetWatchListLock() { return m_watchLock; }
    CObList* GetExecuteThreadList() { return &m_executeThreadList; }
    // Guards adding to, walking and removing from the thread list (workers sweep it too).
    std::recursive_mutex& GetExecuteThreadListLock() { return m_executeThreadLock; }

    // ---- Objects of the run (not owned) ----
    // The program's document manager, registered by its constructor; null before it exists.
    CDocManagerEx* GetDocManagerEx() const { return m_pDocManagerEx; }
    void SetDocManagerEx(CDocManagerEx* pManager) { m_pDocManagerEx = pManager; }
    APreferenceStore* GetPreferenceStore() const { return m_pPreferenceStore; }
    void SetPreferenceStore(APreferenceStore* pStore) { m_pPreferenceStore = pStore; }
    // The work bar dialog; null until it has initialised and again after the main frame went.
    AWorkBarDlg* GetWorkBarDlg() const { return m_pWorkBarDlg; }
    void SetWorkBarDlg(AWorkBarDlg* pWorkBarDlg) { m_pWorkBarDlg = pWorkBarDlg; }
    // The SQL editor view last activated; null when none (an editor view clears it as it goes).
    CSampleView* GetActiveEditor() const { return m_pActiveEditor; }
    void SetActiveEditor(CSampleView* pView) { m_pActiveEditor = pView; }
    // The script workbench frame, made hidden at start-up and destroyed at exit; null otherwise.
    CBasicEditWnd* GetScriptEditWnd() const { return m_pScriptEditWnd; }
    // Called by the script workbench frame as its window goes.
    void ForgetScriptEditWnd(CBasicEditWnd* pFrame)
    {
        if (m_pScriptEditWnd == pFrame)
            m_pScriptEditWnd = nullptr;
    }

    // ---- Hand-over fields: what one window leaves for the next ----
    // One-shot marker set by the output bar before it opens an editor from a line: the next SQL
    // editor view's constructor takes (reads and clears) it and then does not list the unit's
    // compile errors into the output bar again.
    void SetEditorFromOutput() { m_bEditorFromOutput = TRUE; }
    BOOL TakeEditorFromOutput()
    {
        const BOOL bFlag = m_bEditorFromOutput;
        m_bEditorFromOutput = FALSE;
        return bFlag;
    }
    // Reads and clears the flag SetFormElement(element, TRUE) set.
    BOOL TakeKeepFormElement()
    {
        const BOOL bKeep = m_bKeepFormElement;
        m_bKeepFormElement = FALSE;
        return bKeep;
    }
    // The flag the next editor view takes: it opens on what the opener handed over.
    BOOL TakeEditorHandOver()
    {
        const BOOL bFlag = m_bEditorHandOver;
        m_bEditorHandOver = FALSE;
        return bFlag;
    }
    int TakeGridRunFlag()
    {
        const int nFlag = m_nGridRun;
        m_nGridRun = 1;
        return nFlag;
    }
    void SetGridRunFlag(int nFlag) { m_nGridRun = nFlag; }
    void SetAlterMode(BOOL bAlter) { m_bAlterMode = bAlter; }
    BOOL GetAlterMode() const { return m_bAlterMode; }
    void SetNextDocumentName(const CString& strName) { m_strNextDocumentName = strName; }
    const CString& GetNextDocumentName() const { return m_strNextDocumentName; }
    // The one slot through which a pane data object reaches the next list view, pane controller,
    // edit pane or DBA toolbox window that is made (views are made by runtime class and take no
    // arguments); not owned. The list window's document empties it once it took its title.
    void SetPaneData(APaneData* pPaneData) { m_pPaneData = pPaneData; }
    APaneData* GetPaneData() const { return m_pPaneData; }

    // The grid cell a filter script is asked about (the script reads it through the script host)
    // and the verdict the script leaves (0: hide the row).
    void SetAutofilterCell(int nRow, int nCol)
    {
        m_nAutofilterRow = nRow;
        m_nAutofilterCol = nCol;
    }
    int GetAutofilterRow() const { return m_nAutofilterRow; }
    int GetAutofilterColumn() const { return m_nAutofilterCol; }
    int GetAutofilterResult() const { return m_nAutofilterResult; }
    void SetAutofilterResult(int nResult) { m_nAutofilterResult = nResult; }

    // The answer a save question left for its caller; reading it clears it.
    CString GetSaveAnswer();
    void SetSaveAnswer(const CString& strAnswer) { m_strSaveAnswer = strAnswer; }
    // The SQL text the next editor or result window runs.
    void SetPendingSql(const CString& strSql) { m_strPendingSql = strSql; }
    CString GetPendingSql(BOOL bClear);
    // The next result window may run its statement: returns the flag (TRUE at start) and sets it
    // TRUE again. Windows that hand generated text to a new browse window clear it first.
    BOOL TakeRunNextResult()
    {
        const BOOL bRun = m_bRunNextResult;
        m_bRunNextResult = TRUE;
        return bRun;
    }
    void SetRunNextResult(BOOL bRun) { m_bRunNextResult = bRun; }
    // One-shot: the next result window must not run its statement (Extract Objects sets it).
    BOOL TakeSkipNextRun()
    {
        const BOOL bSkip = m_bSkipNextRun;
        m_bSkipNextRun = FALSE;
        return bSkip;
    }
    void SetSkipNextRun() { m_bSkipNextRun = TRUE; }
    // The text the table and trigger forms leave for the next editor view; reading it clears it.
    void SetFormText(const CString& strText) { m_strFormText = strText; }
    CString TakeFormText();
    // The tree node the next opened document or form works on; null and 0 clear it.
    void SetFormElement(ATreeElement* pElement, BOOL bKeep)
    {
        m_pFormElement = pElement;
        m_bKeepFormElement = bKeep;
    }
    ATreeElement* GetFormElement() const { return m_pFormElement; }
    BOOL IsFormElementKept() const { return m_bKeepFormElement; }
    // Set by "Open into browser" (1201): the SQL script a file node opens next goes to a browse
    // window; the file node clears it.
    void SetBrowseNextFile(BOOL bBrowse) { m_bBrowseNextFile = bBrowse; }
    BOOL IsBrowseNextFile() const { return m_bBrowseNextFile; }
    void ClearBrowseNextFile() { m_bBrowseNextFile = FALSE; }
    // Set by the editor's "Open into browser" (1200) only while it sends 1199 to the main frame.
    void SetBrowseFromEditor(BOOL bFromEditor) { m_bBrowseFromEditor = bFromEditor; }
    BOOL IsBrowseFromEditor() const { return m_bBrowseFromEditor; }
    // Set when an item drag of the work tree ended outside the tree; the editor view reads and
    // clears it at its next mouse move.
    void SetTreeItemDropped(BOOL bDropped) { m_bTreeItemDropped = bDropped; }
    BOOL IsTreeItemDropped() const { return m_bTreeItemDropped; }
    // The editor document that registered itself last (every editor document does when it is
    // made, and unregisters when it goes); null before the first.
    void SetLastEditorDocument(CSampleDoc* pDoc) { m_pLastEditorDocument = pDoc; }
    CSampleDoc* GetLastEditorDocument() const { return m_pLastEditorDocument; }
    // The document template of that document as it is now (the work tree's prompt for a dropped
    // text's file); null without one (CTarvikAppTemplates.cpp).
    virtual CDocTemplate* GetLastEditorTemplate() const = 0;
    void SetQuotedIdentifierUsed(int nUsed) { m_nQuotedIdentifierUsed = nUsed; }
    int GetQuotedIdentifierUsed() const { return m_nQuotedIdentifierUsed; }
    // The folder the file dialogs open in; relative paths are resolved against it.
    CString& GetFileDialogFolder() { return m_strFileDialogFolder; }

    // ---- The stored unit of the debugger and the source windows ----
    // The stored unit the next source window shows, and where.
    void SetDebugUnit(AConnection* pConnection, const CString& strOwner, const CString& strName,
                      const CString& strType, const CString& strLine, const CString& strColumn, int nValue);
    void SetDebugOwner(const CString& strOwner) { m_debugUnit.strOwner = strOwner; }
    void SetDebugName(const CString& strName) { m_debugUnit.strName = strName; }
    struct DebugUnit
    {
        AConnection* pConnection = nullptr;
        CString strOwner;
        CString strName;
        CString strType;
        CString strLine;
        CString strColumn;
        int nValue = 0;
    };
    const DebugUnit& GetDebugUnit() const { return m_debugUnit; }
    // The debugger's form: a null text leaves that part of the unit unchanged.
    void SetDebugUnit(AConnection* pConnection, const CString* pOwner, const CString* pName,
                      const CString* pNamespace, const CString* pLine, const CString* pFifth, int nFlag);
    // Copies out the unit (a null pointer skips that part) and returns its connection; with
    // bClear the five texts and the flag are emptied afterwards.
    AConnection* GetDebugUnit(CString* pOwner, CString* pName, CString* pNamespace, CString* pLine,
                              CString* pFifth, int* pFlag, BOOL bClear);
    // Empties the stored-unit position of SetDebugUnit (texts empty, number 0, no connection).
    void ClearDebugUnit() { m_debugUnit = DebugUnit(); }
    // Marks the application as running (1) or not running (0) a PL/SQL debug session; the
    // debugger's windows and commands read the mark.
    void SetDebugging(int bDebugging) { m_bDebugging = bDebugging; }
    // The last DBMS_DEBUG result code of the debugger's or the profiler's thread (0 at start);
    // written by that thread, read at its next cycle. Any thread.
    void SetDebugResult(int nResult) { m_nDebugResult.store(nResult); }
    int GetDebugResult() const { return m_nDebugResult.load(); }
    int IsDebugging() const { return m_bDebugging; }
    // The result view of the running debug session; null when none.
    void SetDebugGridView(AResultViewServices* pView) { m_pDebugGridView = pView; }
    AResultViewServices* GetDebugGridView() const { return m_pDebugGridView; }
    // Set by the result view that starts a debug run: the editor view of the debugged unit and
    // the result view that owns the debugger thread.
    void SetDebugViews(CSampleView* pUnitView, AResultViewServices* pGridView)
    {
        m_pDebugUnitView = pUnitView;
        m_pDebugGridView = pGridView;
    }
    // The editor view of the unit of the running debug session; null when none.
    CSampleView* GetDebugUnitView() const { return m_pDebugUnitView; }

    // ---- Pending values of the next SQL editor or result view (each set by an opener just
    // before it opens the window) ----
    // The server kind and editor language the next editor or result view takes over.
    void SetNewViewServerKind(int nKind) { m_nNewViewServerKind = nKind; }
    int GetNewViewServerKind() const { return m_nNewViewServerKind; }
    void SetNewViewEditorType(int nType) { m_nNewViewEditorType = nType; }
    int GetNewViewEditorType() const { return m_nNewViewEditorType; }
    // The language type the next view's constructor takes; it resets it to -1.
    void SetNewViewSyntax(int nType) { m_nNewViewSyntax = nType; }
    int GetNewViewSyntax() const { return m_nNewViewSyntax; }
    // The watchdog switch the next SQL editor view takes over (the call wizard's "activate
    // WatchDog").
    void SetWatchDog(BOOL bWatchDog) { m_bWatchDog = bWatchDog; }
    BOOL GetWatchDog() const { return m_bWatchDog; }
    // The language type the editor document chose from a file's extension; the next view's
    // initial update takes it and resets it to -1.
    void SetNextSourceType(int nType) { m_nNextSourceType = nType; }
    int GetNextSourceType() const { return m_nNextSourceType; }
    // The connection handed to the next view; taking it clears it.
    void SetPendingConnection(AConnection* pConnection) { m_pPendingConnection = pConnection; }
    AConnection* TakePendingConnection()
    {
        AConnection* pConnection = m_pPendingConnection;
        m_pPendingConnection = nullptr;
        return pConnection;
    }
    // The schema of the object the next view shows; taking it clears it. (Its object name
    // travels as the save answer, see GetSaveAnswer.)
    void SetPendingSchema(const CString& strSchema) { m_strPendingSchema = strSchema; }
    CString TakePendingSchema()
    {
        CString strSchema = m_strPendingSchema;
        m_strPendingSchema.Empty();
        return strSchema;
    }
    // The debugger's watchdog switch the next view takes (not cleared).
    void SetPendingWatchdog(int nWatchdog) { m_nPendingWatchdog = nWatchdog; }
    int GetPendingWatchdog() const { return m_nPendingWatchdog; }

    // ---- The forum client's state ----
    // The forum window's profile list (AKnowledgeBaseEntry objects, owned by that window): set
    // when it is made and cleared as it goes, so that nothing reads a list whose window is gone;
    // null while no forum window is open.
    void SetForumProfiles(CObList* pProfiles) { m_pForumProfiles = pProfiles; }
    CObList* GetForumProfiles() const { return m_pForumProfiles; }
    // Clears the profile list pointer when it is pProfiles (a closing forum window's).
    void ForgetForumProfiles(const CObList* pProfiles)
    {
        if (m_pForumProfiles == pProfiles)
            m_pForumProfiles = nullptr;
    }
    // The forum whose threads the thread list loaded last.
    void SetCurrentForum(const CString& forum) { m_strCurrentForum = forum; }
    const CString& GetCurrentForum() const { return m_strCurrentForum; }
    // The thread selection: the thread chosen last in the thread list, which the next thread
    // window takes. The connection is shared by the windows that read the forum; the selection
    // itself keeps none alive (null once every holder let it go).
    void SetForumThreadId(const CString& id) { m_strForumThreadId = id; }
    const CString& GetForumThreadId() const { return m_strForumThreadId; }
    void SetForumThreadTitle(const CString& title) { m_strForumThreadTitle = title; }
    const CString& GetForumThreadTitle() const { return m_strForumThreadTitle; }
    void SetForumDatabase(const CString& database) { m_strForumDatabase = database; }
    const CString& GetForumDatabase() const { return m_strForumDatabase; }
    void SetForumConnection(const std::shared_ptr<AMySqlConnection>& connection)
    {
        m_forumConnection = connection;
    }
    std::shared_ptr<AMySqlConnection> GetForumConnection() const { return m_forumConnection.lock(); }

    // ---- Profile lines of the PL/SQL profiler ----
    // The lines CTarvikApp's profiler keeps (see CTarvikApp::ProfileStep). The profiler's thread
    // writes them: readers and writers hold GetProfileLock.
    CStringArray& GetProfileLines() { return m_profileLines; }
    std::recursive_mutex& GetProfileLock() { return m_profileLock; }
    // Empties the lines and restarts the interval; books one step (CTarvikApp). Any thread: both
    // take the lock.
    virtual void ResetProfile() = 0;
    virtual void ProfileStep(CString strFirst, CString strSecond, CString strThird, CString strKey) = 0;
    // Set when an Oracle stored-unit source window opens, with the unit the profiler's records
    // name it by ("schema.name,namespace", CTarvikApp::FormatProfileUnit); the next text view
    // takes and clears both (only that view may show the profiler's timings).
    BOOL IsStoredUnitWindowPending() const { return m_bStoredUnitWindowPending; }
    const CString& GetPendingProfileUnit() const { return m_strPendingProfileUnit; }
    void SetStoredUnitWindowPending(BOOL bPending, const CString& profileUnit = CString())
    {
        m_bStoredUnitWindowPending = bPending;
        m_strPendingProfileUnit = bPending ? profileUnit : CString();
    }

    // The file-name part of a path: after its last '/' or '\\' (AfxFileNameOf).
    static void GetFileNameOfPath(CString strPath, CString& strName);

protected:
    explicit ATarvikAppServices(LPCTSTR lpszAppName);

    // The start-up settings and switches, which the shell reads and sets.
    CString m_strXMLPath;
    CString m_strTemplate;
    CString m_strLanguage = "ENGLISH";
    BOOL m_bTrace = FALSE;
    BOOL m_bShowHelp = FALSE;
    BOOL m_bHtmlHelp = TRUE;
    CString m_strProgramPath;
    // The lists the rest of the program reaches through the accessors. None owns the objects
    // it holds, except the breakpoint and watch lists, whose entries the shell deletes at the end.
    CObList m_allElements{10};
    CObList m_viewContainerList{10};
    CObList m_breakpointList{10};
    CObList m_watchList{10};
    CObList m_executeThreadList{10};
    std::recursive_mutex m_executeThreadLock;
    std::recursive_mutex m_breakpointLock;
    std::recursive_mutex m_watchLock;
    APreferenceStore* m_pPreferenceStore = nullptr;
    CBasicEditWnd* m_pScriptEditWnd = nullptr;
    BOOL m_bCancel = FALSE;
    // The profile lines; CTarvikApp's profiler fills them.
    CStringArray m_profileLines;
    BOOL m_bStoredUnitWindowPending = FALSE;
    CString m_strPendingProfileUnit;
    BOOL m_bEditorHandOver = FALSE; // set by the template openers that hand something over

private:
    CDocManagerEx* m_pDocManagerEx = nullptr; // owned by the framework (m_pDocManager)
    CSampleView* m_pActiveEditor = nullptr;
    AWorkBarDlg* m_pWorkBarDlg = nullptr;
    // Hand-over fields the next window or form takes.
    BOOL m_bEditorFromOutput = FALSE;
    int m_nGridRun = 1;
    BOOL m_bAlterMode = FALSE;
    CString m_strNextDocumentName;
    APaneData* m_pPaneData = nullptr;
    int m_nAutofilterRow = -1;
    int m_nAutofilterCol = -1;
    int m_nAutofilterResult = 1;
    CString m_strSaveAnswer;
    CString m_strPendingSql;
    BOOL m_bRunNextResult = TRUE;
    BOOL m_bSkipNextRun = FALSE;
    CString m_strFormText;
    ATreeElement* m_pFormElement = nullptr;
    BOOL m_bBrowseNextFile = FALSE;
    BOOL m_bBrowseFromEditor = FALSE;
    BOOL m_bTreeItemDropped = FALSE;
    CSampleDoc* m_pLastEditorDocument = nullptr;
    BOOL m_bKeepFormElement = FALSE;
    int m_nQuotedIdentifierUsed = 0;
    CString m_strFileDialogFolder;
    DebugUnit m_debugUnit;
    int m_bDebugging = 0; // a PL/SQL debug session runs (SetDebugging)
    std::atomic<int> m_nDebugResult{0};
    std::recursive_mutex m_profileLock; // guards m_profileLines
    int m_nNewViewServerKind = 0;
    int m_nNewViewEditorType = 0;
    int m_nNewViewSyntax = -1;
    BOOL m_bWatchDog = FALSE;
    int m_nNextSourceType = -1;
    AConnection* m_pPendingConnection = nullptr; // not owned
    CString m_strPendingSchema;
    int m_nPendingWatchdog = 0;
    AResultViewServices* m_pDebugGridView = nullptr; // not owned
    CSampleView* m_pDebugUnitView = nullptr;         // not owned
    CObList* m_pForumProfiles = nullptr;             // not owned: the forum window's
    CString m_strCurrentForum;
    CString m_strForumThreadId;
    CString m_strForumThreadTitle;
    CString m_strForumDatabase;
    std::weak_ptr<AMySqlConnection> m_forumConnection;
};

// The application object's services: the running application object when it is the program's
// (a CTarvikApp), else null (outside a run, and before the application object is made or after
// it went). Any thread may ask; the shell's own code, which needs all of CTarvikApp, uses
// TarvikGetApp().
ATarvikAppServices* TarvikApp();

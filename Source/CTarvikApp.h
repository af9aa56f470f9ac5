// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CTarvikApp, the program's application object. It reads the start-up
// settings, keeps the trace log, builds the templates, the main frame and everything shown at
// start, and holds the state one part of the program hands to another. UI thread.
#pragma once

#include <mutex>

#include "AAllElements.h"
#include "ASingleInstanceGuard.h"
#include "ASplash.h"
#include "AccelEditor/CAcceleratorManager.h"
#include "DDLGenerator/AExtractList.h"
#include "Excel/AExcel.h"
#include "Registry/ARegistry.h"

#include "core/CObList.h"
#include "core/CString.h"
#include "core/CStringArray.h"
#include "ui/CFont.h"
#include "ui/CWinApp.h"

#include <memory>
#include <vector>

class AConnection;
class APreferenceStore;
class AStatusBar;
class ASyntaxClass;
class ATraceFile;
class ATreeElement;
class AWorkBarDlg;
class CBasicEditWnd;
class CDocManagerEx;
class CMainFrame;
class CMultiDocTemplate;
class CMyGridView;
class CSampleDoc;
class CSampleView;

class APaneData;
class CTarvikApp : public CWinApp
{
public:
    static constexpr int kTemplateCount = 67;
    static constexpr int kTemplateTableSize = 1024;

    // Reads XMLPath, Template and Language, empties the trace log and writes the start entries.
    CTarvikApp();
    // Deletes the templates it owns and the lists, writes the last trace entry.
    ~CTarvikApp() override;

    // The start-up steps; FALSE ends the program before its message loop.
    BOOL InitInstance() override;
    int ExitInstance() override;

    // The words of the command line (the program's path first). Sets the trace, SHOWHELP and
    // HTMLHELP switches and opens a project file; always TRUE.
    BOOL ProcessShellCommand(const std::vector<CString>& words);
    // A project named on the command line: the work bar opens it, the window tabs show themselves
    // when they are on and the work tree is repainted.
    void OpenCommandLineProject(const CString& strPath);

    // ---- Closing, help and documents (CTarvikAppClose.cpp) ----
    // Asked when the main window closes: FALSE while a script runs or a window's close lock is
    // set; then the framework's save questions; a "no to all" answer ends the check with TRUE;
    // then the documents of the views of kinds 1 to 5 are asked in window-list order.
    BOOL SaveAllModified() override;
    // With SHOWHELP first the "HelpID : %i" box; without HTMLHELP the framework's WinHelp;
    // otherwise the HTML help: the page of the context for HELP_CONTEXT, else the contents.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    // Null for a null name, else the framework's.
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;
    // The compare views' colours from the FontsAndColors preferences; 0x503C14 and 0x28C864
    // without a preference store.
    COLORREF GetMergeDifferenceColor() const;
    COLORREF GetMergeDifferenceSelectedColor() const;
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

    // The program's document manager, registered by its constructor; null before it exists.
    CDocManagerEx* GetDocManagerEx() const { return m_pDocManagerEx; }
    void SetDocManagerEx(CDocManagerEx* pManager) { m_pDocManagerEx = pManager; }

    // ---- Commands ----
    // File New: forgets the form element unless an opener asked to keep it, then a new editor.
    afx_msg void OnFileNew();
    // Shows the about dialog.
    afx_msg void OnAppAbout();
    // The recent-file list is filled only from the first item of its menu.
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    // Reads and clears the flag SetFormElement(element, TRUE) set.
    BOOL TakeKeepFormElement()
    {
        const BOOL bKeep = m_bKeepFormElement;
        m_bKeepFormElement = FALSE;
        return bKeep;
    }

    // ---- Messages ----
    void ShowMessage(const char* pszText);
    int ShowMessageBox(CString strText, UINT nType);

    // ---- Script hot keys (CTarvikAppAdaptor.cpp) ----
    // While the main frame captures a hot key: takes the key messages (modifiers set the captured
    // states; the first other key after the skipped one runs its script and ends the capture)
    // and returns TRUE; FALSE for every other message and when nothing is captured.
    BOOL ProcessAdaptorKey(MSG* pMsg);
    // Offers key messages to the script hot-key capture before the default pre-translation.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Templates and openers ----
    // Enters a template in the table; past 1024 entries it says so and leaves the table alone.
    void RegisterTemplate(CMultiDocTemplate* pTemplate);
    // The table entry at nIndex; null past the last entry used.
    CMultiDocTemplate* GetTemplate(int nIndex) const;
    // Template n (1..67) by its member, whether or not it is in the table.
    CMultiDocTemplate* GetTemplateMember(int n) const;
    CMultiDocTemplate* GetSqlEditorTemplate() const { return m_pSqlEditorTemplate; }
    BOOL OpenSqlFile(CString strPath); // a ".all" file is read into the work bar as a project
    BOOL OpenProcedureTemplate();
    BOOL OpenFunctionTemplate();
    BOOL OpenPackageTemplate();
    BOOL OpenPackageBodyTemplate();
    BOOL OpenTypeTemplate();
    BOOL OpenTypeBodyTemplate();
    BOOL OpenOracleLockTemplate();
    BOOL OpenBrowseTemplate();
    BOOL OpenObjectFinderTemplate();
    BOOL OpenOracleSequenceTemplate();
    BOOL OpenOracleSynonymTemplate();
    BOOL OpenOracleIndexTemplate();
    BOOL OpenOracleClusterTemplate();
    BOOL OpenOracleDatabaseLinkTemplate();
    BOOL OpenOracleExplainPlanTemplate();
    BOOL OpenOracleLibraryTemplate();
    BOOL OpenOracleDirectoryTemplate();
    BOOL OpenOracleTriggerTemplate();
    BOOL OpenOracleTableTemplate();
    BOOL OpenOracleViewTemplate();
    BOOL OpenImageTemplate(CString* pPath = nullptr);
    BOOL OpenOracleTablespaceCheckerTemplate();
    BOOL OpenOracleProfileTemplate();
    BOOL OpenOracleCollectionTemplate();
    BOOL OpenOracleSessionTemplate();
    BOOL OpenMySqlSessionTemplate();
    BOOL OpenOracleTriggerSourceTemplate();
    BOOL OpenMySqlUserManagerTemplate();
    BOOL OpenOracleUserTemplate();
    BOOL OpenVelocisUserTemplate();
    BOOL OpenMySqlUserTemplate();
    BOOL OpenForumThreadListTemplate();
    BOOL OpenForumThreadTemplate();
    BOOL OpenOracleInstanceTemplate();
    BOOL OpenOracleDatabaseMonitorTemplate();
    BOOL OpenForumEditThreadTemplate();
    BOOL OpenOracleTablespaceTemplate();
    BOOL OpenOracleDatafileTemplate();
    BOOL OpenOracleRollbackTemplate();
    BOOL OpenOraclePrimaryKeyTemplate();
    BOOL OpenOracleJobTemplate();
    BOOL OpenOracleUniqueKeyTemplate();
    BOOL OpenOracleForeignKeyTemplate();
    BOOL OpenOracleCheckKeyTemplate();
    BOOL OpenMySqlTableTemplate();
    BOOL OpenMySqlIndexTemplate();
    BOOL OpenMSSQLSessionTemplate();
    BOOL OpenMSSQLProcedureTemplate();
    BOOL OpenMSSQLDBAToolBoxTemplate();
    BOOL OpenListGridTemplate();
    BOOL OpenOracleDBAToolBoxTemplate();
    BOOL OpenModuleTemplate();
    BOOL OpenMSSQLDatabaseTemplate();
    BOOL OpenFtpTemplate();
    BOOL OpenDirCompareTemplate();
    BOOL OpenMergeTemplate();
    BOOL OpenMySqlDBAToolBoxTemplate();
    BOOL OpenAnalyticDomainTemplate();
    BOOL OpenAnalyticUserTemplate();
    BOOL OpenNORQViewTemplate();
    BOOL OpenNORQSynonymTemplate();

    // ---- State ----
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
    // The DDL generators waiting for the extract run; the list owns them.
    AExtractList* GetExtractList() { return &m_extractList; }
    static int GetDatabaseTypeOfElement(int nElementType)
    {
        return AAllElements::GetDatabaseTypeOfElement(nElementType);
    }

    const CString& GetXMLPath() const { return m_strXMLPath; }
    const CString& GetTemplatePath() const { return m_strTemplate; }
    const CString& GetLanguage() const { return m_strLanguage; }
    const CString& GetProgramPath() const { return m_strProgramPath; }
    BOOL IsTraceActive() const { return m_bTrace; }
    BOOL IsShowHelpId() const { return m_bShowHelp; }
    BOOL IsHtmlHelp() const { return m_bHtmlHelp; }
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
    // The pane data the next DBA toolbox list view takes over when it is made (not owned).
    void SetCurrentPaneData(APaneData* pPaneData) { m_pCurrentPaneData = pPaneData; }
    APaneData* GetCurrentPaneData() const { return m_pCurrentPaneData; }

    // Lets pending messages run, then takes one waiting message of the main window: an Escape
    // key press cancels, anything else is dropped. Without one, a cancel asked for through
    // RequestCancel counts once. Long-running loops poll it.
    BOOL IsCancelRequested();
    // The same without letting pending messages run first (for a wait that holds input back).
    BOOL TakeCancelRequest();
    void RequestCancel() { m_bCancel = TRUE; }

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
    CString GetPendingSql(BOOL bClear);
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
    void SetQuotedIdentifierUsed(int nUsed) { m_nQuotedIdentifierUsed = nUsed; }
    int GetQuotedIdentifierUsed() const { return m_nQuotedIdentifierUsed; }
    // The folder the file dialogs open in; relative paths are resolved against it.
    CString& GetFileDialogFolder() { return m_strFileDialogFolder; }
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
    // Marks the application as running (1) or not running (0) a PL/SQL debug session; the
    // debugger's windows and commands read the mark.
    void SetDebugging(int bDebugging) { m_bDebugging = bDebugging; }
    int IsDebugging() const { return m_bDebugging; }
    // The server kind and editor language the next editor or result view takes over.
    void SetNewViewServerKind(int nKind) { m_nNewViewServerKind = nKind; }
    int GetNewViewServerKind() const { return m_nNewViewServerKind; }
    void SetNewViewEditorType(int nType) { m_nNewViewEditorType = nType; }
    int GetNewViewEditorType() const { return m_nNewViewEditorType; }

    // ---- Pending values of the next SQL editor view (each set by an opener just before it
    // opens the window) ----
    // The language type the next view's constructor takes; it resets it to -1.
    void SetNewViewSyntax(int nType) { m_nNewViewSyntax = nType; }
    int GetNewViewSyntax() const { return m_nNewViewSyntax; }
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
    // The result view of the running debug session; null when none.
    void SetDebugGridView(CMyGridView* pView) { m_pDebugGridView = pView; }
    CMyGridView* GetDebugGridView() const { return m_pDebugGridView; }
    // Set by the result view that starts a debug run: the editor view of the debugged unit and
    // the result view that owns the debugger thread.
    void SetDebugViews(CSampleView* pUnitView, CMyGridView* pGridView)
    {
        m_pDebugUnitView = pUnitView;
        m_pDebugGridView = pGridView;
    }
    // The editor view of the unit of the running debug session; null when none.
    CSampleView* GetDebugUnitView() const { return m_pDebugUnitView; }
    // Empties the stored-unit position of SetDebugUnit (texts empty, number 0, no connection).
    void ClearDebugUnit() { m_debugUnit = DebugUnit(); }

    CMainFrame* GetMainFrame() const { return m_pMainFrame; }
    // The main frame's status bar; null without a main frame or before its bar exists.
    AStatusBar* GetStatusBar() const;
    // Called by a main frame as it goes, so no pointer to it or to its preference store stays.
    void ForgetMainFrame(CMainFrame* pFrame, APreferenceStore* pStore)
    {
        if (m_pMainFrame == pFrame)
            m_pMainFrame = nullptr;
        if (m_pPreferenceStore == pStore)
            m_pPreferenceStore = nullptr;
        ForgetShortcutWindow(pFrame);
    }
    ASyntaxClass* GetSyntaxClass() const { return m_pSyntaxClass.get(); }
    // The statements the user ran in this run, newest first (kept in memory only; AUtil adds to it).
    CStringArray& GetSqlHistory();
    // The SQL editor view last activated; null when none (an editor view clears it as it goes).
    CSampleView* GetActiveEditor() const { return m_pActiveEditor; }
    void SetActiveEditor(CSampleView* pView) { m_pActiveEditor = pView; }
    APreferenceStore* GetPreferenceStore() const { return m_pPreferenceStore; }
    void SetPreferenceStore(APreferenceStore* pStore) { m_pPreferenceStore = pStore; }
    ASplash& GetSplash() { return m_splash; }
    // The work bar dialog; null until it has initialised and again after the main frame went.
    AWorkBarDlg* GetWorkBarDlg() const { return m_pWorkBarDlg; }
    void SetWorkBarDlg(AWorkBarDlg* pWorkBarDlg) { m_pWorkBarDlg = pWorkBarDlg; }
    // The commands' shortcuts; saves the user's own ones when the application object goes.
    CAcceleratorManager& GetAcceleratorManager() { return m_acceleratorManager; }

    // ---- Compile errors of a stored unit (CTarvikAppCompileErrors.cpp) ----
    // FALSE without a connection; TRUE for a connection that is not Oracle (nothing listed);
    // otherwise ListOracleCompileErrors. tag, connection and pData go with every output line.
    BOOL ListCompileErrors(CString owner, CString name, int nTag, AConnection* pConnection, void* pData);
    // Reads the unit's rows of SYS.ALL_ERRORS (owner and name bound, never pasted into the text;
    // AOracleUtil::ReadCompileErrors) in TYPE and SEQUENCE order and writes one output line per
    // line of error text. TRUE when the unit has no error rows;
    // FALSE when it has some or the query failed (the cursor shows the server's error).
    BOOL ListOracleCompileErrors(CString owner, CString name, int nTag, AConnection* pConnection,
                                 void* pData);
    // Appends "%s - Line %s Pos %s : %s" (sequence, line, position, piece) for each piece of
    // the text cut at line feeds (no empty piece after a final line feed).
    static void SplitCompileErrorText(CString text, CString sequence, CString line, CString position,
                                      CStringArray& out);

    // ---- Profile lines of the PL/SQL profiler (CTarvikAppProfile.cpp) ----
    // One line per source position: the key (the location "%s.%s,%s" right-aligned in 40, '-',
    // the key text right-aligned in 10; its first 51 characters), then "-%10ld-%10ld-%10ld"
    // with the total time, the average time and the number of visits. Times are milliseconds
    // when the General preference ProfileInMilliseconds is "1", ticks otherwise.
    // Empties the lines, marks the profile fresh and restarts both interval clocks now.
    void ResetProfile();
    // Records one step: the time since the previous step goes to the line of this position.
    // With the first or second text empty it only restarts the interval of the active clock.
    void ProfileStep(CString strFirst, CString strSecond, CString strThird, CString strKey);
    // Merges a step line ("%40s-%10s-%10s": location, key text, elapsed) into the lines: the
    // first line with the same first 51 characters is replaced by its sum at the end of the
    // array; without one the step's line is appended with a count of 1.
    void AddProfileLine(CString strStepLine, CString strElapsed);
    CStringArray& GetProfileLines() { return m_profileLines; }
    // Set when an Oracle stored-unit source window opens; the next text view takes and clears it
    // (only that view may show the profiler's timings).
    BOOL IsStoredUnitWindowPending() const { return m_bStoredUnitWindowPending; }
    void SetStoredUnitWindowPending(BOOL bPending) { m_bStoredUnitWindowPending = bPending; }
    // 1 after construction and after each reset.
    int GetProfileFresh() const { return m_nProfileFresh; }

    // ---- Scripting and Excel ----
    // The script workbench frame, made hidden at start-up and destroyed at exit; null otherwise.
    CBasicEditWnd* GetScriptEditWnd() const { return m_pScriptEditWnd; }
    // Called by the script workbench frame as its window goes.
    void ForgetScriptEditWnd(CBasicEditWnd* pFrame)
    {
        if (m_pScriptEditWnd == pFrame)
            m_pScriptEditWnd = nullptr;
    }
    // The application's one Excel automation object.
    AExcel* GetExcel() { return &m_excel; }
    // Registers with the existing script engine the script frame as host window, the terminal
    // font, the script constants, the host functions and the "View" object. A registration the
    // engine refuses raises an assertion and the next one goes on.
    void RegisterScriptExtensions();

    // The name on the tab of the window that pWindow belongs to: the first open window whose frame
    // is pWindow's first sibling or its parent; null when pWindow has no window or none matches.
    const CString* GetDocumentNameOfWindow(CCmdTarget* pWindow) const;

    // The file-name part of a path: after its last '/' or '\\' (AfxFileNameOf).
    static void GetFileNameOfPath(CString strPath, CString& strName);

protected:
    DECLARE_MESSAGE_MAP()

    // Hands the words of a later start to the running program.
    static void ReceiveCommandLine(const CString& strFolder, const CStringArray& words);

private:
    void ReadStartupSettings();
    // Tells the user once, and the trace log, about each damaged settings file (which file, which
    // line): its settings are not read and nothing is saved to it this session. TRUE when the
    // HKEY_LOCAL_MACHINE store is among them, so the folders of the syntax and other definition
    // files are unknown.
    BOOL ReportDamagedSettings();
    // TRUE when a file named on the command line may be opened: it does not exist yet (the
    // document says so itself) or is a regular file. A FIFO, device, socket or folder would block
    // or fail the opening; it gets the invalid-file-name message and FALSE.
    static BOOL IsOpenableCommandLineFile(const CString& strPath);
    BOOL CreateMainFrame();
    void ApplyFirstTimeSettings();
    void WriteShellOpenCommands();
    // ---- Start-up steps of CTarvikAppShell.cpp ----
    // Starts the OLE layer; on failure says so and the start-up ends (FALSE).
    BOOL StartOle();
    // Makes the main frame's icon menu the shared menu of the editor template and the frame's
    // default menu, in place of the plain menus loaded with them.
    void InstallMainMenu();
    // Dropped files, shell open and the ".sql" file type in the registry store.
    void RegisterShellTypes();
    // The menu kit's look from the preference DrawWindowsXPMenuStyle.
    void ApplyMenuStyle();
    // The help file is the compiled HTML help of the same name.
    void UseCompiledHelp();
    // Registers the commands the user may give shortcuts and loads the user's own ones.
    void SetupShortcuts();
    // The shortcut manager lets go of a main frame that goes.
    void ForgetShortcutWindow(CMainFrame* pFrame);
    void CreateDocumentTemplates();
    void DeleteDocumentTemplates();
    BOOL OpenTemplate(int n, LPCTSTR lpszPath, BOOL bHandOver);
    // The script frame (hidden), the script engine and its registrations.
    void StartScripting();
    void CreateScriptEditWnd();
    // Quits Excel, destroys the script frame and the engine this object created; safe to repeat.
    void EndScripting();

    CObList m_allElements{10};
    ARegistry m_registry;
    CMultiDocTemplate* m_pTemplates[kTemplateCount] = {};
    CMultiDocTemplate* m_pSqlEditorTemplate = nullptr;
    CMultiDocTemplate* m_pTemplateTable[kTemplateTableSize] = {};
    int m_nLastTemplate = -1;
    // The lists the rest of the program reaches through the accessors. None owns the objects
    // it holds, except the breakpoint and watch lists, whose entries the destructor deletes.
    CObList m_viewContainerList{10};
    CObList m_breakpointList{10};
    CObList m_watchList{10};
    CObList m_executeThreadList{10};
    std::recursive_mutex m_executeThreadLock;
    std::recursive_mutex m_breakpointLock;
    std::recursive_mutex m_watchLock;
    AExtractList m_extractList;
    CString m_strXMLPath;
    CString m_strTemplate;
    CString m_strLanguage = "ENGLISH";
    BOOL m_bTrace = FALSE;
    BOOL m_bShowHelp = FALSE;
    BOOL m_bHtmlHelp = TRUE;
    CString m_strProgramPath;
    std::unique_ptr<ATraceFile> m_pTraceFile; // closed by the destructor after its last line
    CAcceleratorManager m_acceleratorManager;
    ASingleInstanceGuard m_guard;
    ASplash m_splash;
    std::unique_ptr<ASyntaxClass> m_pSyntaxClass; // null when the definitions did not load
    CMainFrame* m_pMainFrame = nullptr;
    APreferenceStore* m_pPreferenceStore = nullptr;
    CSampleView* m_pActiveEditor = nullptr;
    AWorkBarDlg* m_pWorkBarDlg = nullptr;
    CBasicEditWnd* m_pScriptEditWnd = nullptr;
    BOOL m_bScriptEngineCreated = FALSE;
    AExcel m_excel;
    CFont m_terminalFont; // the script terminal's font, kept for the whole run

    // Hand-over fields the next window or form takes.
    BOOL m_bEditorHandOver = FALSE;
    BOOL m_bEditorFromOutput = FALSE;
    CDocManagerEx* m_pDocManagerEx = nullptr; // owned by the framework (m_pDocManager)
    int m_nGridRun = 1;
    BOOL m_bAlterMode = FALSE;
    CString m_strNextDocumentName;
    APaneData* m_pCurrentPaneData = nullptr;
    BOOL m_bCancel = FALSE;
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
    int m_nNewViewServerKind = 0;
    int m_nNewViewEditorType = 0;
    int m_nNewViewSyntax = -1;
    int m_nNextSourceType = -1;
    AConnection* m_pPendingConnection = nullptr; // not owned
    CString m_strPendingSchema;
    int m_nPendingWatchdog = 0;
    CMyGridView* m_pDebugGridView = nullptr; // not owned
    CSampleView* m_pDebugUnitView = nullptr; // not owned
    void* m_pNorqGateway = nullptr;          // until the NORQ gateway is wired in, always null

    // The profile lines and the start of the running interval on either clock.
    CStringArray m_profileLines;
    BOOL m_bStoredUnitWindowPending = FALSE;
    int m_nProfileFresh = 1;
    LONGLONG m_nProfileStartMs = 0;  // wall clock, milliseconds
    DWORD m_dwProfileStartTicks = 0; // tick count
};

// The application object, null outside a run.
CTarvikApp* TarvikGetApp();

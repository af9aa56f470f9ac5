// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CTarvikApp, the program's application object. It reads the start-up
// settings, keeps the trace log, builds the templates, the main frame and everything shown at
// start, and gives the floors below the services of ATarvikAppServices (which also holds the state
// one part of the program hands to another). UI thread.
#pragma once

#include "Services/AAllElements.h"
#include "ASingleInstanceGuard.h"
#include "Windows/ASplash.h"
#include "Services/ATarvikAppServices.h"
#include "AccelEditor/CAcceleratorManager.h"
#include "DDLGenerator/AExtractList.h"
#include "CMainFrame.h"
#include "Excel/AExcel.h"
#include "Registry/ARegistry.h"

#include "core/CString.h"
#include "core/CStringArray.h"
#include "ui/CFont.h"

#include <memory>
#include <vector>

class AConnection;
class APreferenceStore;
class ASyntaxClass;
class ATraceFile;
class CMultiDocTemplate;

class CTarvikApp : public ATarvikAppServices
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

    // ---- Commands ----
    // File New: forgets the form element unless an opener asked to keep it, then a new editor.
    afx_msg void OnFileNew();
    // Shows the about dialog.
    afx_msg void OnAppAbout();
    // The recent-file list is filled only from the first item of its menu.
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    // ---- Script hot keys (CTarvikAppAdaptor.cpp) ----
    // While the main frame captures a hot key: takes the key messages (modifiers set the captured
    // states; the first other key after the skipped one runs its script and ends the capture)
    // and returns TRUE; FALSE for every other message and when nothing is captured.
    BOOL ProcessAdaptorKey(MSG* pMsg) override;
    CString GetScriptEditName() const override;
    // AUtil::CheckWindowsClosable (CTarvikAppClose.cpp).
    BOOL CheckWindowsClosable() override;
    // The kind from the tags of the program's views and windows (CTarvikAppClose.cpp).
    int GetWindowKind(CWnd* pWindow) const override;
    CView* FindEditorByPath(const CString& path) override;
    // Offers key messages to the script hot-key capture before the default pre-translation.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Templates and openers ----
    // Enters a template in the table; past 1024 entries it says so and leaves the table alone.
    void RegisterTemplate(CMultiDocTemplate* pTemplate);
    // The table entry at nIndex; null past the last entry used.
    CMultiDocTemplate* GetTemplate(int nIndex) const override;
    // Template n (1..67) by its member, whether or not it is in the table.
    CMultiDocTemplate* GetTemplateMember(int n) const;
    CMultiDocTemplate* GetSqlEditorTemplate() const { return m_pSqlEditorTemplate; }
    BOOL OpenSqlFile(CString strPath) override; // a ".all" file is read into the work bar as a project
    BOOL OpenProcedureTemplate() override;
    BOOL OpenFunctionTemplate() override;
    BOOL OpenPackageTemplate() override;
    BOOL OpenPackageBodyTemplate() override;
    BOOL OpenTypeTemplate() override;
    BOOL OpenTypeBodyTemplate() override;
    BOOL OpenOracleLockTemplate();
    BOOL OpenBrowseTemplate() override;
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
    // The object forms the nodes open, by their document template, each through its opener.
    BOOL OpenForm(int nTemplate) override;
    BOOL OpenOracleViewTemplate();
    BOOL OpenImageTemplate(CString* pPath = nullptr) override;
    BOOL OpenOracleTablespaceCheckerTemplate();
    BOOL OpenOracleProfileTemplate();
    BOOL OpenOracleCollectionTemplate();
    BOOL OpenOracleSessionTemplate();
    BOOL OpenMySqlSessionTemplate();
    BOOL OpenOracleTriggerSourceTemplate() override;
    BOOL OpenMySqlUserManagerTemplate();
    BOOL OpenOracleUserTemplate();
    BOOL OpenVelocisUserTemplate();
    BOOL OpenMySqlUserTemplate();
    BOOL OpenForumThreadListTemplate();
    BOOL OpenForumThreadTemplate() override;
    BOOL OpenOracleInstanceTemplate();
    BOOL OpenOracleDatabaseMonitorTemplate();
    BOOL OpenForumEditThreadTemplate() override;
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
    BOOL OpenListWindow() override;
    BOOL OpenOracleDBAToolBoxTemplate();
    // The dependency graph window (template 58) of the work bar's current node.
    BOOL OpenModuleGraphTemplate();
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
    BOOL IsCancelRequested() override;
    BOOL TakeCancelRequest() override;
    // The DDL generators waiting for the extract run; the list owns them.
    AExtractList* GetExtractList() override { return &m_extractList; }
    CDocTemplate* GetLastEditorTemplate() const override;
    static int GetDatabaseTypeOfElement(int nElementType)
    {
        return AAllElements::GetDatabaseTypeOfElement(nElementType);
    }

    CMainFrame* GetMainFrame() const override { return m_pMainFrame; }
    // Called by a main frame as it goes, so no pointer to it or to its preference store stays.
    void ForgetMainFrame(CMainFrame* pFrame, APreferenceStore* pStore)
    {
        if (m_pMainFrame == pFrame)
            m_pMainFrame = nullptr;
        if (GetPreferenceStore() == pStore)
            SetPreferenceStore(nullptr);
        ForgetShortcutWindow(pFrame);
    }
    ASyntaxClass* GetSyntaxClass() const override { return m_pSyntaxClass.get(); }
    // AUtil adds to the history.
    CStringArray& GetSqlHistory() override;
    ASplash& GetSplash() override { return m_splash; }
    // The commands' shortcuts; saves the user's own ones when the application object goes.
    CAcceleratorManager& GetAcceleratorManager() { return m_acceleratorManager; }

    // ---- Compile errors of a stored unit (CTarvikAppCompileErrors.cpp) ----
    // FALSE without a connection; TRUE for a connection whose kind lists no compile errors (its
    // kinds-table row has no reader: nothing listed). Otherwise reads the unit's errors through
    // the row's reader (Oracle: the rows of SYS.ALL_ERRORS, owner and name bound, never pasted
    // into the text; AOracleUtil::ReadCompileErrors, which also binds the TYPE of a package or
    // type half when the tag is its element type) in TYPE and SEQUENCE order and writes one
    // output line per line of error text: TRUE when the unit has no error rows, FALSE when it has
    // some or the query failed (the cursor shows the server's error). tag, connection and pData go
    // with every output line.
    BOOL ListCompileErrors(CString owner, CString name, int nTag, AConnection* pConnection,
                           void* pData) override;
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
    void ResetProfile() override;
    // Records one step: the time since the previous step goes to the line of this position.
    // With the first or second text empty it only restarts the interval of the active clock.
    void ProfileStep(CString strFirst, CString strSecond, CString strThird, CString strKey) override;
    // Merges a step line ("%40s-%10s-%10s": location, key text, elapsed) into the lines: the
    // first line with the same first 51 characters is replaced by its sum at the end of the
    // array; without one the step's line is appended with a count of 1.
    void AddProfileLine(CString strStepLine, CString strElapsed);
    // 1 after construction and after each reset.
    int GetProfileFresh() const { return m_nProfileFresh; }
    // "%s.%s,%s" with the schema, the object name and the debug namespace of an Oracle element
    // type ("1" procedures, functions, packages and types, "2" their bodies, "3" triggers;
    // AOracleUtil::GetDebugNamespace): how the profile lines name a stored unit.
    static CString FormatProfileUnit(const CString& schema, const CString& name, int nElementType);

    // ---- Scripting and Excel ----
    AExcel* GetExcel() override { return &m_excel; }
    // Registers with the existing script engine the script frame as host window, the terminal
    // font, the script constants, the host functions and the "View" object. A registration the
    // engine refuses raises an assertion and the next one goes on.
    void RegisterScriptExtensions();

    // The first open window whose frame is pWindow's first sibling or its parent.
    const CString* GetDocumentNameOfWindow(CCmdTarget* pWindow) const override;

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
    // OpenTemplate for a window on the source of an Oracle stored unit: the window's text view
    // gets the unit of the work bar's active node (FormatProfileUnit), whose profile lines it
    // shows while the profiler is on.
    BOOL OpenStoredUnitTemplate(int n, BOOL bHandOver);
    // The script frame (hidden), the script engine and its registrations.
    void StartScripting();
    void CreateScriptEditWnd();
    // Quits Excel, destroys the script frame and the engine this object created; safe to repeat.
    void EndScripting();

    ARegistry m_registry;
    AExtractList m_extractList;
    CMultiDocTemplate* m_pTemplates[kTemplateCount] = {};
    CMultiDocTemplate* m_pSqlEditorTemplate = nullptr;
    CMultiDocTemplate* m_pTemplateTable[kTemplateTableSize] = {};
    int m_nLastTemplate = -1;
    std::unique_ptr<ATraceFile> m_pTraceFile; // closed by the destructor after its last line
    CAcceleratorManager m_acceleratorManager;
    ASingleInstanceGuard m_guard;
    ASplash m_splash;
    std::unique_ptr<ASyntaxClass> m_pSyntaxClass; // null when the definitions did not load
    CMainFrame* m_pMainFrame = nullptr;
    BOOL m_bScriptEngineCreated = FALSE;
    AExcel m_excel;
    CFont m_terminalFont;           // the script terminal's font, kept for the whole run
    void* m_pNorqGateway = nullptr; // until the NORQ gateway is wired in, always null

    // The start of the running profile interval on either clock (the lines are the services').
    int m_nProfileFresh = 1;
    LONGLONG m_nProfileStartMs = 0;  // wall clock, milliseconds
    DWORD m_dwProfileStartTicks = 0; // tick count
};

// The application object, null outside a run. The shell's own code; the floors below reach the
// application's services through TarvikApp() (ATarvikAppServices.h).
CTarvikApp* TarvikGetApp();

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil, the application-wide helper object without data. Every caller makes one
// on the stack for each use. Its base AUtilBase holds what needs no view (message boxes by string
// id, the wait cursor, message pumping and notices, line ends, files and small text helpers);
// this class adds the stored-text scrambling, the connections, windows, recent files, source
// jumps, cursors and the work bar. User-interface thread unless a member says otherwise.
#pragma once

#include "DBUtilities/Base/AUtilBase.h"

#include "core/CString.h"
#include "core/WinTypes.h"

#include <functional>
#include <vector>

class AAllElements;
class AConnection;
class ACursor;
class APreferenceSettings;
class OracleIconListBox;
class AConnectionSwitcher;
class ViewContainer;
class ATreeElement;
struct ATreeNodeValues;
class ASyntaxClass;
class CCrystalTextBuffer;
class CCrystalTextView;
class CComboBox;
class CObList;
class AKnowledgeBaseEntry;
class CView;
class CWnd;
class CStringArray;

class AUtil : public AUtilBase
{
public:
    AUtil() = default;
    ~AUtil() = default;

    // ---- Line sorting ----
    // Sorts the lines in place. Each line is compared by its key: the columns nKeyNStart to
    // nKeyNEnd (1-based, inclusive) of the ranges that are switched on (start and end not 0,
    // end not below start), joined in range order; a range the line is too short for adds
    // nothing, and a line whose key stays empty is compared whole. bIgnoreCase upper-cases both
    // sides; bNumeric compares by the leading digits, zero-padded to a common width, where there
    // are any. Lines that compare equal keep their order. bRemoveDuplicates is kept for the
    // caller, which drops equal lines itself. Not reentrant: user-interface thread only.
    void SortLines(CStringArray& lines, BOOL bDescending, BOOL bRemoveDuplicates, BOOL bIgnoreCase,
                   BOOL bNumeric, int nKey1Start, int nKey1End, int nKey2Start, int nKey2End, int nKey3Start,
                   int nKey3End, int nKey4Start, int nKey4End, int nKey5Start, int nKey5End);
    // The comparisons of the current sort's settings; arguments point at CStrings. Negative,
    // zero or positive; the descending one negated.
    static int CompareLinesAscending(const void* pLine1, const void* pLine2);
    static int CompareLinesDescending(const void* pLine1, const void* pLine2);

    // ---- Connections ---------------------------------------------------------------------------
    // When the ConnectAtStartup preference of the main frame's store is "1", or nFlag is 0, runs
    // the main frame's connect command of the server kind whose name equals StartupDatabase
    // exactly (a WM_COMMAND sent to the frame, as a menu choice sends it). Nothing without a main
    // frame or a store, and nothing for an unknown name. User-interface thread.
    void OpenStartupConnection(int nFlag);
    // Empties the combo, then adds one item "user@server" (both trimmed) per connection root of
    // the work bar's element list that has a connection, with the connection as item data. Then
    // selects the first item whose text equals lpszSelect exactly; nothing for an empty text; for
    // null the item of the work bar's current node's connection. Nothing for a null combo.
    void FillConnectionCombo(CComboBox* pCombo, LPCTSTR lpszSelect);
    // Refills the connection switcher with an entry "user@server" (trimmed) per connection root
    // with a connection, with the root's image, and selects the entry whose text equals
    // lpszCurrent; for an empty text or null the entry of the current node's connection. Defined
    // with the switcher (AConnectionSwitcher.cpp).
    void FillConnectionSwitcher(AConnectionSwitcher* pSwitcher, LPCTSTR lpszCurrent);
    // The values of every connection root of the work bar's element list that has a connection,
    // in list order (ATreeHost::GetNodeValues); none without a work bar. The callers include
    // ATreeHost.h.
    static std::vector<ATreeNodeValues> GetOpenRoots();
    // Empties the list (deleting nothing) and appends a new ANameValue per connection root with a
    // connection: value the connection, name "engine:label after its first colon", trimmed. The
    // caller owns the records (DeleteListObjects).
    void GetConnectionList(CObList& list);
    // The server kind of the element type when it has one and nWantedKind is -1 or that kind;
    // otherwise selects and activates the first connection root (of the wanted kind unless -1)
    // and returns its kind; -1 when none qualifies.
    int SelectConnectionOfKind(int nElementType, int nWantedKind);
    // The number of different server kinds among the open connection roots; roots of types 1100
    // and 1200 are not counted.
    int CountOpenServerKinds();
    // Removes the node and its loaded children from the work bar (views stay open), marks the
    // project unsaved and rewrites the main title.
    void RemoveElement(ATreeElement* pElement);

    // ---- Server kinds, choosing a connection, the object-kind catalogue -----------------------
    // The connection to work on without asking: null when none is open; with bFallBack the last
    // connection of the preferred server kind (StartupDatabase), else the last one; without it the
    // only open connection, or the only one of the preferred kind, else null. A connection is
    // preferred when its server kind is the kind StartupDatabase names.
    AConnection* PickConnection(BOOL bFallBack);
    // PickConnection without fall-back; when that gives null, the connection chooser asks. Null
    // when the chooser is cancelled or nothing was chosen.
    AConnection* GetConnectionOrAsk();
    // The first catalogue entry whose label equals the text (case counts); null when none.
    AAllElements* FindObjectKindByLabel(const CString& label);

    // ---- Worker runs (AUtilWorker.cpp) ----
    // How the work of RunInWorker ended.
    enum : int
    {
        kWorkerDone = 0,      // it returned
        kWorkerCancelled = 1, // it returned after the stop had been asked
        kWorkerFailed = 2,    // it threw, or no thread could be made
    };
    struct WorkerOptions
    {
        // The window whose messages (its children's included) are dispatched while the run waits,
        // so that its Cancel button works; null for none.
        CWnd* pInputWindow = nullptr;
        // Asked on the waiting thread whenever new input has arrived; TRUE asks the work to stop.
        std::function<BOOL()> fnCancelRequested;
        // Runs on the waiting thread once the stop is asked (set the work's stop flag, break its
        // statement off), and again every dwCancelRepeatMs while the work goes on (0: once), as
        // a cancel that reaches a server before the statement does is lost.
        std::function<void()> fnCancel;
        DWORD dwCancelRepeatMs = 0;
    };
    // Runs fnWork on a worker thread of its own and returns once it has ended. Meanwhile the
    // calling thread (the user-interface thread) waits in the platform's message wait: it serves
    // the calls the worker carries to it (message boxes, window calls), so neither dead-locks,
    // and, once the work has lasted kQuietWaitMs, paints its windows and asks
    // options.fnCancelRequested about new input; keyboard, mouse and posted messages stay in its
    // queue, in order, for its message loop after the run, except those of options.pInputWindow
    // (dispatched from then on too). No time limit:
    // the work ends by itself or through fnCancel. kWorkerFailed with the exception's text in
    // *pError (when given) when fnWork threw; fnWork must not touch windows other than through
    // carried calls. Not reentrant from fnWork.
    int RunInWorker(const std::function<void()>& fnWork, const WorkerOptions& options,
                    CString* pError = nullptr);
    // The first milliseconds of a work, in which the waiting thread serves carried calls only: a
    // round trip that short leaves its paints and input to the message loop, as nobody sees or
    // stops it.
    static constexpr DWORD kQuietWaitMs = 20;
    // The same without an input window and without a way to stop.
    int RunInWorker(const std::function<void()>& fnWork);

    // ---- Breaking a running statement off (AUtilCancel.cpp) ----
    // Asks the server to break off the statement that runs on the connection, from any thread
    // while another waits in it, through the client's own cancel of the connection's kind
    // (AConnection::BreakOffStatement):
    // PostgreSQL, MySQL (KILL QUERY on a session of its own), InterBase when its client can,
    // Oracle (OCIBreak), SQL Server; DB2 and NORQ cancel pCursor, the statement's cursor (nothing
    // without one). FALSE for the kinds that have no cancel (Velocis, Ingres, SAND) and without a
    // connection. The result view's Stop and the worker runs (the extract run's Cancel) use it.
    BOOL CancelRunningStatement(AConnection* pConnection, ACursor* pCursor = nullptr);
    // A cancel that reached the server before the statement did is lost: while the statement
    // goes on, the cancel is sent again after this many milliseconds.
    static constexpr DWORD kCancelRepeatMs = 250;
    // After the broken-off statement has returned: an Oracle session is reset (OCIReset) and a
    // SQL Server cancel request taken back, so that the next statement runs
    // (AConnection::TidyAfterBreak).
    void ResetAfterCancel(AConnection* pConnection);

    // ---- Stored texts --------------------------------------------------------------------------
    // The stored form of passwords and project-file parameters: encrypted and authenticated with
    // a random key of this user kept in the settings folder (file "secret.key", mode 0600,
    // created on first use), written as "TSX1:" and base64. Empty when the key cannot be made.
    CString ScrambleText(const CString& text);
    // The text back; empty when the stored form is not ours, was changed, or was made with
    // another key.
    CString UnscrambleText(const CString& stored);
    // The reversible, keyless scrambling of project files (AUtilScrambleValue.cpp): the header's
    // project text, the machine line and short stored parameters. Deterministic, so a machine
    // line can be checked by scrambling again. The result carries the version text (the
    // program's file version when none is given), begins with "TSV1:" and holds only letters,
    // digits, '-', '_' and that prefix: no zero byte, line end, end-of-file character or blank.
    // Length: 5 + 4/3 of (text + version + 4) bytes, rounded up. It hides text from a glance
    // only; secrets use ScrambleText.
    CString ScrambleValue(const CString& text);
    CString ScrambleValue(const CString& text, const CString& version);
    // The text ScrambleValue made the value from; empty for anything it did not produce.
    CString UnscrambleValue(const CString& scrambled);
    // The same telling whether it was ours (an empty text scrambles too), with its version.
    BOOL UnscrambleValue(const CString& scrambled, CString& text, CString& version);

    // ---- Going online (AUtilOnline.cpp) ---------------------------------------------------------
    // TRUE at once unless the preference CheckInternet is "1"; then HasPublicAddress. Sends
    // nothing over the network.
    BOOL CheckInternetConnection();
    // TRUE when one of the machine's addresses (getifaddrs) is public: not loopback (127.0.0.0/8,
    // ::1), not link-local (169.254.0.0/16, fe80::/10) and not private (10.0.0.0/8,
    // 172.16.0.0/12, 192.168.0.0/16, fc00::/7).
    BOOL HasPublicAddress();
    // TRUE when the text is an IPv4 or IPv6 address that counts as public (see above).
    static BOOL IsPublicAddress(const CString& address);
    // Logs in to the first knowledge base of the list (AKnowledgeBaseEntry objects) whose
    // connection is open and whose remembered account passes the forum's account check
    // (AForumRegistrationDlg::CountAccounts). Without such an entry the login and registration
    // dialog runs; it ends only with Cancel, so the answer is then FALSE and the next try logs in
    // from the account it remembered. FALSE for an empty list and when the check statement fails
    // (the cursor shows its error).
    BOOL LoginKnowledgeBase(CObList* pEntries);
    // The remembered forum user name of the entry's knowledge base; empty when none.
    CString GetKnowledgeBaseUser(AKnowledgeBaseEntry* pEntry);
    // The registry key of a knowledge base's remembered credentials (below HKEY_LOCAL_MACHINE).
    static CString GetKnowledgeBaseKey(const CString& strName);
    // Appends the lines of the tutorial index "installedviewlet.ivl" of the download folder (the
    // setting ViewletServer, an http or https URL ending in "/") to the list. FALSE when the
    // setting is empty, the server answers other than 200, a line holds "404 Not Found" (any
    // case; the lines before it stay), the user cancels (question 944) or the transfer fails.
    BOOL DownloadViewletList(CStringArray& list);
    // Downloads the file of the download folder into "<folder>/<base name>BAK", in blocks of
    // 100 bytes; only the base name of lpszFileName makes the local name, so no name leads
    // outside the folder. FALSE as for the list, and when the local file cannot be created; the
    // local file keeps what was written before a failure or a cancel.
    BOOL DownloadViewlet(LPCTSTR lpszFolder, LPCTSTR lpszFileName);

    // ---- Cursors (AUtilCursors.cpp) ------------------------------------------------------------
    // A new cursor of the connection's kind (1 to 11) for the statement, constructed with the
    // show-errors flag (so opened; the SAND kinds' cursors send their statement then, the others
    // wait for execute); the caller owns it and deletes it. DB2 and NORQ cursors come from their
    // driver libraries, SQL Server's without its single-row switch. Any other kind, and a null
    // connection, shows string 1606 "Invalid DB type." as an error box and gives null.
    ACursor* CreateCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // A new cursor of the connection's kind bound to no statement yet, for a caller that works on
    // the statement through the cursor first (the result grid's row identity): Instantiate binds
    // and opens it. The test factory is not asked. Any other kind, and a null connection, shows
    // string 1606 as CreateCursor does and gives null. (The three-argument form with a null
    // statement gives such a cursor too, unless the test factory answers.)
    ACursor* CreateCursor(AConnection* pConnection);
    // Runs one statement that returns no rows on an Oracle or DB2 connection (no box shown).
    // FALSE when it failed, with the server's text in *pError when pError is given. Any other
    // kind, and a null connection, runs nothing and gives FALSE with an explaining text.
    BOOL ExecuteSql(AConnection* pConnection, CString* pStatement, CString* pError);

    // ---- Windows -------------------------------------------------------------------------------
    // The window that shows the object: the first container (newest first) with this schema and
    // object name; packages and types match only part "1", their bodies only part "2"; a trigger
    // in a tabbed frame gives the view of the frame's second tab (null before it was made).
    CWnd* FindObjectWindow(const CString& schema, const CString& object, const CString& part);
    // The schema and object name the window's container shows; FALSE when it has none.
    BOOL GetObjectOfWindow(CWnd* pWindow, CString& schema, CString& object);
    // Binds the active view (for 130 the second view of its document) to the work bar's current
    // node: its container takes the node's schema and object name.
    void BindActiveViewToSelection(int nElementType);
    // Gives both views' containers the icon of the connection's server kind and redraws the
    // window tabs.
    void SetWindowIcons(AConnection* pConnection, CWnd* pView, CWnd* pSecondView);
    // The titles of a browse window (AUtilSelect.cpp): GetStatementTitle of the statement goes
    // to the containers of the view's document's first two views (the editor and the grid pane);
    // with a connection, the document not backed by a file takes the caption of string 914 "%s
    // Database %s - %s browser statement %s" (engine, server, user, title). Nothing unless the
    // document has two views.
    void SetBrowseWindowTitles(CView* pView, AConnection* pConnection, const CString& statement);
    // FALSE with message 1420 while an adaptor script runs, or with the close-lock message of the
    // first document frame that has one (title 5005); TRUE otherwise.
    BOOL CheckWindowsClosable();
    // The window-kind code of a program view's tag (2 for the SQL editor); -1 for other windows
    // and for null.
    int GetWindowKind(CWnd* pWindow);
    // With a non-zero flag switches the window tabs on and shows their bar.
    void ShowWindowTabs(int nFlag);
    // Switches the window tabs off when they are on and hold no tab: TRUE; otherwise FALSE.
    BOOL HideWindowTabs();
    // Docks the output bar at the bottom and the watch list, breakpoint list and call stack
    // beside it in the same row.
    void DockBottomBars();
    // Adds strings 1423 "15 seconds" to 1430 "1 hour" in order and selects the first.
    void FillRefreshIntervalCombo(CComboBox* pCombo);

    // ---- Recent files and projects (AUtilRecent.cpp) ------------------------------------------
    // Kept under HKEY_LOCAL_MACHINE "Software\Tarvik\Recent Files" ("File1".."File10") and
    // "...\Recent Projects" ("Project1".."Project10"), number 1 the newest. A new path goes to
    // the front and pushes the tenth out; a listed path (case counts) keeps its place.
    void AddRecentFile(const CString& path);    // also rebuilds the files submenu
    void AddRecentProject(const CString& path); // the projects submenu stays as built
    void StoreRecentFile(const CString& path);
    void StoreRecentProject(const CString& path);
    // Entry k (from 1); empty when the key or value is missing.
    CString GetRecentFile(int k);
    CString GetRecentProject(int k);
    // Writes the stored entries into submenus 18 and 19 of the main menu's first menu (commands
    // 8706.. and 8759..); items beyond them keep their text. Nothing without the menu.
    void UpdateRecentFilesMenu();
    void UpdateRecentProjectsMenu();
    // The same for a menu bar given (bProjects: the projects submenu); the main frame calls it
    // as it builds its menu.
    static void FillRecentMenu(HMENU hMenuBar, BOOL bProjects);
    // With bActivateIfOpen and an editor already showing the path: activates it. Otherwise opens
    // the file: JPG, GIF, BMP, ICO, WMF and EMF (any case) in the image viewer, anything else in a
    // new editor window. FALSE when nothing was opened or activated.
    BOOL OpenFile(const CString& path, BOOL bActivateIfOpen);
    // The first editor view whose document's path equals the path without regard to case.
    CView* FindEditorByPath(const CString& path);

    // ---- Jumping to source positions (AUtilSourceJumps.cpp) -----------------------------------
    // Shows the Oracle stored unit at line and column (texts, from 1): activates the window that
    // shows it, else opens one by kind (105, 114, 115, 118, 130, 132, 133, 166) and binds it to
    // the unit (both type-body kinds as 166). FALSE, opening nothing, for any other kind.
    BOOL OpenStoredUnitAt(const CString& owner, const CString& name, const CString& line,
                          const CString& column, const CString& kind, AConnection* pConnection);
    // The output bar's jump from a compile-error line: OpenStoredUnitAt with the line's details;
    // the extra data pointer of the line is handed on for callers that passed one and not used.
    BOOL OpenStoredUnitAtPosition(const CString& owner, const CString& name, const CString& line,
                                  const CString& column, const CString& kind, AConnection* pConnection,
                                  void* pData);
    // Marks the word at a server's error position (in characters, a line break counting one)
    // of the view's selection, or of its whole text when nothing is selected.
    void ShowCaretPosition(CCrystalTextView* pView, int nPosition);
    // Moves the caret to line and column (texts, from 1; clamped to the text) and removes the
    // selection; nothing for a null view or a line text that is no number.
    static void GoToPosition(CCrystalTextView* pView, const CString& line, const CString& column);
    // Selects from the caret to the end of the word there (letters, digits, '_', '$', '#' and
    // non-ASCII characters); at a character that is none of them, that one character.
    static void MoveToWordEnd(CCrystalTextView* pView);

    // ---- Scripts (AUtilAdaptor.cpp) ----
    // Loads a script file into the script engine with the main frame as its host window. FALSE
    // with message 1418 while a script runs (the template tree's, named by its path, or the
    // script workbench's, named by its file), with message 1519 when the file cannot be read, and
    // when the engine does not take the text (its errors reach the main frame as 1025).
    BOOL LoadAdaptorScript(const CString& path);
    // The script text the loader hands to the engine for a file's bytes: every line ended by CR LF
    // (a DOS line end counts as one), the last line too, then one more CR LF.
    static CString ScriptTextOf(CString text);

    // ---- Work bar and tree nodes ---------------------------------------------------------------
    // TRUE when the work bar has a current node and that node has a connection; the command
    // handlers of the tree nodes refuse to act otherwise.
    BOOL IsConnected();
    // The connection of the work bar's current node (AMainFrameServices::GetActiveNode); null
    // without a current node or connection.
    static AConnection* GetCurrentConnection();
    // A new node of the class registered under the name (AClassRegistrar), not yet inserted;
    // null for an empty or unknown name. The project-file reader re-creates its nodes this way.
    ATreeElement* CreateElementByClassName(const CString& strClassName);
    ATreeElement* CreateElementByClassName(LPCTSTR lpszClassName);
    // The entry of the application's object-kind catalogue with that kind id (a node passes its
    // image); null when the catalogue has none or there is no application.
    AAllElements* FindObjectKind(int nKindId);
    // TRUE for the element types of connection roots: 120, 300, 400 ... 1200.
    static BOOL IsRootNodeType(int nElementType);
    // Rewrites the main window's caption from its first "[" on as "[project name]", with " *"
    // inside the brackets while the project is not saved (string 381 for an unnamed project);
    // nothing without a main frame or work bar, and no change when the text is already so.
    void UpdateMainTitle();
    // Adds the eight refresh intervals (strings 1423 "15 seconds" ... 1430 "1 hour") to the
    // interval switcher (an AIntervalSwitcher, never null) and selects "15 seconds" after adding it.
    void FillIntervalSwitcher(CWnd* pSwitcher);

    // ---- Text helpers --------------------------------------------------------------------------
    // The tables a SELECT reads: the text after the first FROM, blanks squeezed, names separated
    // by commas; a word after a name that begins with a letter and is neither WHERE nor ORDER is
    // its alias (empty when there is none); the list ends at the first name not followed by a
    // comma. FALSE when the text has no FROM or names no table.
    BOOL GetTablesFromSelect(CStringArray& tables, CStringArray& aliases, const CString& statement);
    // As GetTablesFromSelect, and FALSE at once unless the statement (blanks trimmed) begins with
    // SELECT in any case: the cursors' test before they make a result editable.
    BOOL GetTablesFromSelectStatement(CStringArray& tables, CStringArray& aliases, const CString& statement);
    // ---- The SELECT builder (AUtilSelect.cpp) ----
    // What the builder needs to know of the user's choice.
    struct SelectSource
    {
        BOOL bAllFieldsOff = FALSE;      // the preference GetAllFields is "0": list every column
        BOOL bMultipleSelection = FALSE; // several items are selected in the work tree
        BOOL bColumnNode = FALSE;        // the active node is a column node of the connection's kind
        BOOL bUnregisteredItem = FALSE;  // a selected item has no node: the star statement
        std::vector<CString> columns;    // the selected column nodes' names, in selection order
        CString parentName;              // the object name of the active column node's parent
        BOOL bHasParent = FALSE;         // the active column node has a parent node
    };
    // The name a selected column node of a family gives the browse SELECT's list. A family whose
    // column nodes are named otherwise than by their object name registers its reader for their
    // element type once, at its registration (the SAND table columns: their stored column);
    // TRUE when registered. Any thread before the first browse; then read only.
    using ColumnNameOf = CString (*)(ATreeElement* pNode);
    static BOOL RegisterColumnName(int nElementType, ColumnNameOf pName);
    // The browse statement of the table for the connection's server kind: BuildSelect with the
    // preference GetAllFields, the work tree's selection and the active node. User-interface
    // thread; one describe round trip at most (MySQL's on a second session).
    CString GetSelectStatement(AConnection* pConnection, const CString& schema, const CString& table);
    // The user's choice for a browse statement on the connection: the preference GetAllFields,
    // the work tree's selection and the active node, whose column nodes are those of the
    // connection's kind (its kinds-table row). User-interface thread.
    SelectSource ReadSelectSource(AConnection* pConnection);
    // The star statement, or an explicit list ("SELECT a,\n       b\nFROM   s.t\n") when the
    // source asks for one: the selected columns in column mode, else the columns of one describe
    // of the star statement (a failed describe has been reported by its cursor and gives the
    // star statement). Names that are not ordinary in the kind's dialect are quoted. For every
    // known kind the application's pending view server kind and editor type are set; an unknown
    // kind (or no connection) shows error 5019 and gives the star statement.
    CString BuildSelect(AConnection* pConnection, const CString& schema, const CString& table,
                        const SelectSource& source);
    // The short title of a statement: the normalised text after the word following FROM (at
    // most 20 characters, else cut with " ..."); without FROM, or FROM at its start, its first
    // word (or first 20 characters) and " ...". A cut never splits a UTF-8 character.
    CString GetStatementTitle(const CString& statement);
    // The statement that browses a table or view dropped into an editor: "SELECT * FROM
    // schema.object" with both names quoted for the connection (just the object without a
    // schema); a kind whose row writes it its own way (AUtilKinds::Kind::pDropSelect) as the row
    // says: "SELECT * FROM schema..object" on SQL Server, whose editor also gets the application's
    // pending quoted-identifier flag set; on Ingres both names through AIngresUtil::QuoteName.
    CString BuildBrowseSelect(AConnection* pConnection, const CString& schema, const CString& objectName);

    // ---- Zip, EBCDIC ----
    // Byte by byte through two fixed tables, between EBCDIC and the Windows-1252 bytes of the
    // program's single-byte texts (callers holding UTF-8 convert at the edge). The tables are not
    // each other's inverse for every byte; the result has the length of the input.
    CString ToAscii(const CString& text);
    CString ToEbcdic(const CString& text);
    // The 256-byte tables, indexed by the byte to convert (entry 0 is the zero byte).
    const CString& GetEbcdicToAsciiTable();
    const CString& GetAsciiToEbcdicTable();
    // Packs the file into the zip archive (deflate, the file's modification time) under the
    // file's base name; a new archive replaces one of that name, with bAddToExisting the entry is
    // added to the existing archive and its entries are kept (an entry of the same name is then
    // stored a second time). TRUE only when the entry was written and the archive closed
    // completely; the source file is never changed.
    BOOL AddFileToZip(LPCTSTR lpszZipArchive, LPCTSTR lpszSrcFile, BOOL bAddToExisting);

    // ---- Syntax definitions ----
    // A new syntax store that has loaded the keyword file of the enabled syntax entry matching
    // the file's name and extension; null when no entry matches or the keyword file does not
    // load (no store is left behind then). The caller deletes it.
    ASyntaxClass* LoadSyntaxDefinition(const CString& strFileName);

    // ---- Choosing files and folders ----
    // Fills the combo box with "<none>" (string 309) and the names, without extension, of the
    // tree-filter files (*.XML, any case) in the folder of the setting Filter; nothing for null.
    void FillFilterList(CComboBox* pCombo);
};

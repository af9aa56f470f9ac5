// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer helpers: AOracleUtil, the Oracle helper object that callers create locally.
// It holds the Oracle statements many callers share: the check of the user a session really runs
// as, which AOracleConnection makes right after every logon; compiling stored units (ALTER ...
// COMPILE, with DEBUG while the main window's debugger switch 32910 is on) and listing their
// compile errors in the output bar with line and position; marking and dropping unused columns;
// enabling and disabling triggers; the validity of an object; stored source; the user lists,
// access probes and DDL extraction; instance parameters, tablespaces and session settings; the
// debugger's support and its breakpoint and watch lists. Names written into statements go
// through QuoteIdentifier; names compared in the dictionary are bound or written as literals
// with ' doubled. Runs on the caller's thread (the save worker compiles on its own); the
// breakpoint and watch operations may be called from any thread.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"

#include <functional>
#include <initializer_list>

class AChildFrm;
class AConnection;
class AExecuteThread;
class ACursor;
class AOracleBreakpoints;
class AOracleConnection;
class AOracleWatchList;
class OracleIconListBox;
struct AOracleStorageData;
class ATreeElement;
class ATreeOracleTrigger;
class CSampleView;
class CUIThreadOracleExecute;
class CView;

class AOracleUtil
{
public:
    // The debugger's namespace of an object kind: "1" for procedures, functions, packages and
    // types (118, 105, 114, 132), "2" for package and type bodies (115, 166), "3" for triggers
    // (130). FALSE, leaving the text alone, for any other kind.
    BOOL GetDebugNamespace(int nObjectKind, CString* pNamespace);

    // Object kinds (the element types of the Oracle tree's nodes).
    enum : int
    {
        kFunction = 105,
        kPackage = 114,
        kPackageBody = 115,
        kProcedure = 118,
        kTable = 128,
        kTrigger = 130,
        kType = 132,
        kView = 135,
        kTypeBody = 166,
    };

    // Compile one stored unit. With bReport the start message, a failed statement's error and the
    // success message go to the output bar; the compile errors are listed in any case (a trigger's
    // open the bar). A given node shows the outcome as its valid or invalid image. TRUE when the
    // statement ran and the object has no compile errors.
    BOOL CompileProcedure(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                          const CString& name, BOOL bReport);
    BOOL CompileFunction(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                         const CString& name, BOOL bReport);
    BOOL CompilePackage(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                        const CString& name, BOOL bReport);
    BOOL CompilePackageBody(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                            const CString& name, BOOL bReport);
    BOOL CompileType(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                     const CString& name, BOOL bReport);
    BOOL CompileTypeBody(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                         const CString& name, BOOL bReport);
    BOOL CompileTrigger(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                        const CString& name, BOOL bReport);
    BOOL CompileView(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                     const CString& name, BOOL bReport);
    // The compile of the kind with report and no node; FALSE, sending nothing, for another kind.
    BOOL CompileObject(AOracleConnection* pConnection, const CString& owner, const CString& name, int nKind);
    // With an element and the debugger switch on, compiles a unit of the kinds with debug
    // information (not views) and returns TRUE; FALSE otherwise, also for a kind outside them.
    BOOL RecompileWithDebug(AOracleConnection* pConnection, ATreeElement* pElement, const CString& owner,
                            const CString& name, int nKind);
    // The columns of a row of ReadCompileErrors.
    enum : int
    {
        kErrorOwner,
        kErrorName,
        kErrorType,
        kErrorSequence,
        kErrorLine,
        kErrorPosition,
        kErrorText,
        kErrorColumns
    };
    // Reads the unit's rows of SYS.ALL_ERRORS (owner and name bound) ordered by TYPE and
    // SEQUENCE, through a cursor of the connection that shows no errors: onRow gets each row's
    // kErrorColumns values, trimmed. A package or type and its body share owner and name, so for
    // those four kinds the unit's TYPE is bound as well (CompileErrorType) and the errors of the
    // other half stay out. When the query fails, onFailure gets the cursor before it is closed
    // and the result is -1 (also, with nothing called, when no cursor could be made); otherwise
    // the number of rows. The program's compile-error lister and ShowCompileErrors both read
    // through it.
    static int ReadCompileErrors(AConnection* pConnection, const CString& owner, const CString& name,
                                 int nKind, const std::function<void(const CString* pColumns)>& onRow,
                                 const std::function<void(ACursor& cursor)>& onFailure);
    // The TYPE of SYS.ALL_ERRORS that tells the half of a package or type apart: "PACKAGE",
    // "PACKAGE BODY", "TYPE" or "TYPE BODY" for kinds 114, 115, 132 and 166; empty for any
    // other kind, whose name alone picks its errors.
    static CString CompileErrorType(int nKind);
    // Lists the object's rows of SYS.ALL_ERRORS in sequence order in the output bar (bShowBar
    // opens it), each line with line, position, owner, name, kind and connection. TRUE when there
    // are none; FALSE when there are or the query failed.
    BOOL ShowCompileErrors(AOracleConnection* pConnection, const CString& owner, const CString& name,
                           int nKind, BOOL bShowBar);
    // Appends "owner.name - Line l Pos p : text" per line of the error text (no line for what an
    // ending line feed leaves).
    static void SplitErrorText(const CString& text, const CString& owner, const CString& name,
                               const CString& line, const CString& position, CStringArray& out);
    BOOL SetUnusedColumn(AOracleConnection* pConnection, const CString& owner, const CString& table,
                         const CString& column, BOOL bReport);
    BOOL DropUnusedColumns(AOracleConnection* pConnection, const CString& owner, const CString& table,
                           BOOL bReport);
    // ALTER TRIGGER ... ENABLE/DISABLE; a given node gets the status and the current validity.
    BOOL EnableTrigger(AOracleConnection* pConnection, ATreeOracleTrigger* pNode, const CString& owner,
                       const CString& name, BOOL bEnable, BOOL bReport);
    // How EnableTrigger gives the node its new status ("ENABLED", "DISABLED") and validity. The
    // Oracle family installs it with the trigger node (ATreeOracleTrigger.cpp), so the helpers
    // know no node class; without one the node is left alone.
    using TriggerStateSetter = void (*)(ATreeOracleTrigger* pNode, const CString& status, BOOL bValid);
    static void SetTriggerStateSetter(TriggerStateSetter pfnSetter);
    // How the compiles give a node its valid or invalid image. The Oracle family installs it with
    // its node base (ATreeOracleElement.cpp), so the helpers know no node class; without one the
    // node is left alone.
    using ValidImageSetter = void (*)(ATreeElement* pNode, BOOL bValid);
    static void SetValidImageSetter(ValidImageSetter pfnSetter);
    // TRUE when all_objects has the object (of the type, when given) with status "VALID".
    BOOL IsObjectValid(AOracleConnection* pConnection, const CString& owner, const CString& name,
                       const CString* pType);

    // ---- Stored source ----
    // The unit's source lines in line order, each ended by CR LF (a line feed ending a stored line
    // dropped), with the owner put before the name on the first line. Empty when the query fails.
    // A progress display in the status bar runs while none of another operation is shown.
    CString GetProcedureSource(AOracleConnection* pConnection, const CString& owner, const CString& name);
    CString GetFunctionSource(AOracleConnection* pConnection, const CString& owner, const CString& name);
    CString GetPackageSource(AOracleConnection* pConnection, const CString& owner, const CString& name);
    CString GetPackageBodySource(AOracleConnection* pConnection, const CString& owner, const CString& name);
    CString GetTypeSource(AOracleConnection* pConnection, const CString& owner, const CString& name);
    CString GetTypeBodySource(AOracleConnection* pConnection, const CString& owner, const CString& name);
    // The trigger's body with its line feeds made CR LF.
    CString GetTriggerSource(AOracleConnection* pConnection, const CString& owner, const CString& name);
    // The number of the unit's lines of the kind ("PROCEDURE", "PACKAGE BODY" ...); 0 on failure.
    int CountSourceLines(const CString& kind, AOracleConnection* pConnection, const CString& owner,
                         const CString& name);
    // The object_type of the named object in sys.all_objects. Body mode "2" turns PACKAGE and
    // TYPE into their bodies, "1" the bodies back (the debugger's namespaces), any other value
    // keeps the text. Empty when the query failed or found nothing; a failure is shown in a box
    // with bShowErrors (otherwise it goes to the trace), and pError, when given, gets its text.
    CString GetObjectType(AOracleConnection* pConnection, const CString& owner, const CString& name,
                          const CString& bodyMode, BOOL bShowErrors = TRUE, CString* pError = nullptr);
    // The source of the unit a debug session stands in, with its window title; message 333 and
    // an empty text when the unit is of no kind with source.
    CString GetSourceForDebug(AOracleConnection* pConnection, const CString& owner, const CString& name,
                              const CString& nameSpace, CString* pTitle);
    // Puts the owner and a point before the name's first appearance after a blank in the line
    // (the line compared in upper case, the name as given), one blank before it; the line
    // unchanged when the name does not follow a blank there, or only at the line's start.
    static CString InsertOwner(const CString& line, const CString& owner, const CString& name);

    // ---- Saving a stored unit ----
    // The editor's text saved as its unit: "CREATE OR REPLACE " and the text, line ends made
    // plain, on a save worker started as StartExecuteThread starts it (the kinds table's step).
    static AExecuteThread* SaveStoredUnit(AConnection* pConnection, const CString& text,
                                          ATreeElement* pElement, CSampleView* pView, AChildFrm* pFrame,
                                          const CString* pSchema, const CString* pName, int nKind);
    // Starts a save worker for the statement on a clone of the connection and puts it at the
    // head of the application's thread list; null (nothing added) when it cannot be started.
    CUIThreadOracleExecute* StartExecuteThread(AConnection* pConnection, const CString& statement,
                                               ATreeElement* pElement, CSampleView* pView, AChildFrm* pFrame,
                                               const CString* pSchema, const CString* pName, int nKind);
    // Deletes the workers whose run is over and whose thread has ended (never the calling one);
    // TRUE when the list still holds workers.
    static BOOL DeleteFinishedThreads();
    // Cuts every worker saving from the editor off from it (the editor is going away).
    static void ForgetEditor(CSampleView* pView);
    // At the program's end, before the windows go: asks every running worker to stop (its
    // statement is cancelled on the server), waits for each thread, then sweeps. The waits serve
    // the workers' carried calls. TRUE when workers are left (only one that called this).
    static BOOL ShutDownThreads();
    CUIThreadOracleExecute* GetLastThread() const { return m_pLastThread; }

    // ---- Object lists, access checks (AOracleUtilDictionary.cpp) and extraction ----
    // A value to be written between apostrophes in a statement: every apostrophe doubled, so the
    // literal ends where the statement's own apostrophe stands. A text without one comes back
    // unchanged. The forms' SELECTs, side queries and DDL values all go through it.
    static CString QuoteLiteral(const CString& text);
    // A statement of a format whose "%s" take, in order, the values through QuoteLiteral (the
    // format has them between apostrophes); nothing else of the format is read, so a "%" of a
    // LIKE pattern stays as it stands. A "%s" past the last value is dropped.
    static CString FormatLiterals(const char* pszFormat, std::initializer_list<CString> values);
    // A password as it follows IDENTIFIED BY: a plain word (a letter, then letters, digits, "_",
    // "$", "#") as it stands, anything else in double quotes (the forms refuse a password that
    // holds one).
    static CString PasswordText(const CString& password);
    // A form's SELECT: the format's two "%s" (between apostrophes) take the owner and the name,
    // both upper-cased and through QuoteLiteral.
    static CString FormatNameSelect(const char* pszFormat, const CString& owner, const CString& name);
    // The same for an object of no schema: the format's one "%s" takes the name.
    static CString FormatNameSelect(const char* pszFormat, const CString& name);
    // The statement of the users (with bAll every user, else only those that own an object), and
    // of their count; PUBLIC is always among them. Callers run them on their own cursors.
    static CString GetUserSelect(BOOL bAll);
    // GetUserSelect(TRUE): every user, and PUBLIC (the forms' schema lookups).
    static constexpr const char* kAllUsersSelect =
        "SELECT username FROM (    SELECT DISTINCT u.username as username    FROM   sys.all_users u "
        "UNION    SELECT 'PUBLIC' as username FROM DUAL ) ORDER BY username";
    static CString GetUserCountSelect(BOOL bAll);
    // The object_id of the first matching object of all_objects as text (of the type, when
    // given), through the statement runner; empty when nothing was found or the statement failed.
    CString GetObjectId(AOracleConnection* pConnection, const CString& owner, const CString& name,
                        const CString* pType);
    // TRUE when "SELECT 1 FROM <name> WHERE ROWNUM < 2" runs and its first fetch reads a row or
    // finds none. FALSE for a null connection, a failing statement, and a name that is not a
    // plain (owner-qualified) dictionary name: nothing is sent for such a name.
    BOOL CanSelectFrom(AOracleConnection* pConnection, const CString& name);
    // TRUE only when the probe of sys.dba_users, sys.profname$ or sys.dba_tablespaces runs and
    // reads a row.
    BOOL CanReadDbaUsers(AOracleConnection* pConnection);
    BOOL CanReadProfiles(AOracleConnection* pConnection);
    BOOL CanReadDbaTablespaces(AOracleConnection* pConnection);
    // TRUE when every view the database monitor reads can be read; otherwise FALSE with message
    // 5144 naming the missing views (each followed by a line feed) in *pMessage.
    BOOL CheckMonitorAccess(AOracleConnection* pConnection, CString* pMessage);
    // The extraction (defined beside the generators, in DDLGenerator/AOracleUtilExtract.cpp):
    // appends a DDL generator per object of the schema (by object_type, then object_name) to the
    // application's extract list. FALSE on a failing statement or when the user cancels (Escape);
    // the generators this call appended are then removed again.
    BOOL ExtractSchema(AOracleConnection* pConnection, const CString& owner);
    // Each schema of GetUserSelect(bAll) as ExtractSchema. FALSE on a failure or a cancel, with
    // everything this call appended removed again.
    BOOL ExtractSchemas(AOracleConnection* pConnection, BOOL bAll);
    // Every schema as ExtractSchema, then users, profiles, tablespaces and rollback segments as
    // far as the login may read them. FALSE on a failure or a cancel, with everything this call
    // appended removed again.
    BOOL ExtractDatabase(AOracleConnection* pConnection);
    // Dictionary object_type text <-> object kind (VIEW 135 ... TYPE BODY 166); 0 and the empty
    // text for anything else. Exact comparison.
    static int GetObjectKind(const CString& type);
    static CString GetObjectTypeText(int nKind);

    // ---- Instance parameters, tablespaces and session settings (AOracleUtilAdmin.cpp) ----
    // Appends the name and value of every initialisation parameter of the page's group (0 basic,
    // 1 specific, 2 complex, 3 inherited) in name order. FALSE when the statement fails.
    BOOL GetInstanceParameters(AOracleConnection* pConnection, int nCategory, CStringArray* pNames,
                               CStringArray* pValues);
    // The tablespace list statement: all tablespaces for SYS and SYSTEM (exactly so written),
    // else those the user may use. Without a user the work tree's current node's login decides.
    CString GetTablespaceSelect(const CString* pUser);
    // The tablespace names (all for SYS and SYSTEM, else the user's); a given list box gets
    // "<none>" and then every name, all with image 64. Empty when the statement fails.
    CStringArray GetTablespaces(AOracleConnection* pConnection, const CString* pUser,
                                OracleIconListBox* pList);
    // The status of a data file (ONLINE, OFFLINE, SYSTEM, RECOVER ...); empty when not found or
    // when the statement fails.
    CString GetDatafileStatus(AOracleConnection* pConnection, const CString& fileName);
    // The USING INDEX clause of a key constraint's storage settings; empty when not in use.
    CString GetStorageClause(const AOracleStorageData* pData, BOOL bLineBreaks);
    // Sets the session's date format to the OracleDateFormat preference. FALSE when it fails or
    // when the format holds a double quote (then nothing is sent and the trace says why).
    BOOL SetSessionDateFormat(AOracleConnection* pConnection);
    // Replaces each -- comment outside quotes, up to and with the line feed that ends it, by 13
    // blanks and CR LF, and adds a CR LF at the end of the text for each; a comment without a
    // line feed after it stays. A quote inside the other kind of quotes toggles nothing.
    static CString RemoveLineComments(const CString& statement);

    // ---- Debugger support (AOracleUtilDebug.cpp) ----
    // TRUE when the server's DBMS_DEBUG passes its self check (the bound flag changed from "0").
    // A failing block shows the server's error.
    BOOL SelfCheck(AOracleConnection* pConnection);
    // TRUE while the debug grid view's debugger thread reports a running session.
    BOOL IsDebugging();
    // Ends the run state of the debugger thread and the debug unit view's running mark.
    void EndDebugRun();
    // TRUE while the debug session of the application's debug result view steps by itself.
    BOOL IsAutoStepping();
    // Switches the session's automatic stepping off and clears the debug unit view's running mark.
    void StopAutoStepping();
    // The text of a DBMS_DEBUG GET_VALUE result code.
    static CString GetValueErrorText(int nCode);
    // The display form of a value the debugger read, for the one line of the value tip: the
    // blanks the server pads it with at the end are dropped, and each line break (CR LF, LF or
    // CR), tab or other control character becomes one blank. Leading blanks stay.
    static CString FormatDebugValue(const CString& value);
    // Brings the editor of the unit where the debug session stands to the front, or opens one,
    // and moves the debug marks (read-only, debug mode, close lock) to it.
    void OpenStoredUnitTemplateDuringDebug(AOracleConnection* pConnection, const CString& owner,
                                           const CString& name, const CString& nameSpace, const CString& line,
                                           int nFlag);

    // ---- Breakpoint and watch lists (AOracleUtilBreakpoints.cpp) ----
    // Positions count from 0 at the head of a list (the entry made last). Every operation holds
    // the list's lock; all do nothing without an application object.
    BOOL AddBreakpoint(CView* pView, const CString& owner, const CString& name, const CString& nameSpace,
                       const CString& line, const CString& number, int nKind, BOOL bSet);
    // The server number of the first breakpoint with this owner, name and line (namespace not
    // compared); 0 when none.
    int FindBreakpointNumber(const CString& owner, const CString& name, int nLine);
    BOOL RemoveBreakpoint(const CString& owner, const CString& name, const CString& nameSpace,
                          const CString& line);
    BOOL RemoveBreakpointAt(int nPosition);
    AOracleBreakpoints* GetBreakpointAt(int nPosition);
    void DeleteAllBreakpoints();
    AOracleWatchList* GetWatchAt(int nPosition);
    BOOL RemoveWatchAt(int nPosition);
    void DeleteAllWatches();

private:
    CUIThreadOracleExecute* m_pLastThread = nullptr; // the worker started last; not owned
    CString ReadSource(AOracleConnection* pConnection, const CString& owner, const CString& name,
                       const char* pszKind);
    BOOL Compile(AOracleConnection* pConnection, ATreeElement* pNode, const CString& owner,
                 const CString& name, int nKind, BOOL bReport);
    // Runs the statement through the statement runner; a failure's server text goes to the output
    // bar with bReport. TRUE when it ran.
    BOOL RunAlter(AOracleConnection* pConnection, const CString& statement, BOOL bReport);
    // Adds the values of a statement with one result column, trimmed, to *pNames in row order;
    // FALSE, after showing the server's error, when the statement does not run.
    static BOOL ReadNames(AOracleConnection* pConnection, const CString& statement, CStringArray* pNames);
};

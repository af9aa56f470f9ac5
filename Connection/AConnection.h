// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AConnection, one open session with one database server. Every server kind,
// the local SQLite engine and the driver libraries (Db2Gate, NorqGate, SybaseGate) implement it;
// trees, forms, editors and workers hold an AConnection* and never a client-library header.
// Shared with the driver libraries: it includes platform core only.
#pragma once

#include "core/CString.h"
#include "core/Modules.h"
#include "core/WinTypes.h"

#include <memory>
#include <utility>

class ACursor;
class CWnd;

// Database kinds. -1 stands for no kind wherever a kind is expected.
enum ADatabaseKind : int
{
    DBKIND_NONE = -1,
    DBKIND_ORACLE = 1,
    DBKIND_MYSQL = 2,
    DBKIND_VELOCIS = 3,
    DBKIND_INTERBASE = 4,
    DBKIND_POSTGRESQL = 5,
    DBKIND_MSSQL = 6,
    DBKIND_DB2 = 7,
    DBKIND_INGRES = 8,
    DBKIND_ANALYTIC = 9,
    DBKIND_ARCHIVER = 10,
    DBKIND_NORQ = 11,
};

// Busy state of the kinds that keep one (Oracle, Ingres, PostgreSQL, InterBase, SQL Server).
// The state is the only guard between the user-interface thread and a worker: the kinds keep it
// in an atomic integer, read and written without locks.
enum AConnectionBusyState : int
{
    BUSY_FREE = 0,      // nothing holds the connection
    BUSY_HELD = 1,      // a worker (result browsing, debugger) holds it for its run
    BUSY_EXECUTING = 2, // a statement runs on the server (set by execute when the state was 1)
};

// The fields and the order of the virtual operations are the layout every implementer follows,
// across deliverables: the driver libraries export subclasses that the program creates, calls
// and deletes through the virtual destructor.
class AConnection
{
public:
    AConnection();

    // 0: ends the session and frees its client handles; 0 on success.
    virtual int disconnect();
    // Subclasses disconnect a connected session and free their client library.
    virtual ~AConnection();
    // Shows the last client error in a message box; nothing in the base.
    virtual void display_error();
    // 1 (after showing the kind's busy message) when a statement of this connection runs; 0 free.
    virtual int CheckBusy();
    // A new connection of the same kind and client library with the source's login data, owned
    // by the caller; null in the base.
    virtual AConnection* clone(AConnection* pSource);
    virtual void SetLibraryPath(CString* pPath);
    virtual CString* GetLibraryPath();
    // Commit or roll back the session's transaction; 0 in the base (kinds without transactions).
    virtual int Commit();
    virtual int Rollback();
    // Oracle, MySQL and SQL Server open the object's description window; nothing in the base.
    virtual void ShowObjectDescription(AConnection* pConnection, CString* pSchema, CString* pObject, int x,
                                       int y, CWnd* pParent);
    // Resolves the loaded client library's entry points by name; 1 when all were found. The
    // base clears the entry-points flag and returns 0.
    virtual int PrepareDynamicFunctions(HMODULE hModule);
    // The inside of a text literal of the value in the server's dialect (what stands between its
    // single quotes): single quotes doubled in the base. No server round trip; any thread.
    virtual CString LiteralInside(const CString& value) const;
    // The hold of one worker run (AStatementRunner::HoldingConnection), for the kinds whose runs
    // keep the connection held (BUSY_HELD) so that a second statement meanwhile gets the kind's
    // busy text (PostgreSQL, InterBase, SQL Server). Called on the worker, in this order:
    // TakeForRun before the run, TRUE when it took the connection here (FALSE: a run around it
    // holds it already, or the kind keeps no hold, as the base); RunExecuted after the run's
    // execute (which marks a held connection executing): held again; GiveBackAfterRun at the
    // end: free again when bTaken, else held as the run around it had it. Nothing in the base.
    virtual BOOL TakeForRun();
    virtual void RunExecuted();
    virtual void GiveBackAfterRun(BOOL bTaken);
    // Makes the database current on the session before a statement of a node that works in it
    // (a tree read, on the worker that runs it; MySQL's mysql_select_db, SQL Server's USE): TRUE
    // when the session is in it now; otherwise the session stays where it was and error gets the
    // server's text. The base (kinds without databases to switch to) does nothing: TRUE.
    virtual BOOL MakeDatabaseCurrent(const CString& database, CString& error);
    // Commits the session's open transaction before a catalogue read, so that the read sees what
    // was committed meanwhile, without a box or a report of its own: TRUE when committed (or none
    // was open), FALSE with the server's text in strError. TRUE in the base (kinds whose reads
    // need no commit). Called on the worker that holds the connection.
    virtual BOOL CommitBeforeRead(CString& strError);
    // Breaks off the statement that runs on the session through the client's own cancel, from
    // any thread while another waits in it: TRUE when the cancel went out. pCursor is the
    // statement's cursor, for the kinds whose statement runs on its cursor (the driver libraries:
    // nothing to break without one, TRUE all the same). FALSE in the base: a kind without a
    // cancel (Velocis, Ingres, SAND).
    virtual BOOL BreakOffStatement(ACursor* pCursor);
    // Once a broken-off statement has returned: what the break left to tidy so that the next
    // statement runs (an Oracle session reset, a SQL Server cancel request taken back). Nothing
    // in the base.
    virtual void TidyAfterBreak();

    // Loads the client library by path. On failure shows "Could not load library\n%s" with the
    // path (error box) and clears the library-usable flag. Always stores the path; returns the
    // module handle, NULL on failure.
    HMODULE LoadClientLibrary(const CString& path);
    HMODULE LoadClientLibrary(LPCTSTR path);
    // Frees a loaded library and empties the stored path; does nothing with NULL.
    void FreeClientLibrary(HMODULE hModule);

    void SetRootKind(int n) { m_nRootKind = n; }
    void SetSyntaxType(int n) { m_nSyntaxType = n; }
    void SetIconId(int n) { m_nIconId = n; }
    void SetImageIndex(int n) { m_nImageIndex = n; }
    int GetRootKind() const { return m_nRootKind; }
    int GetSyntaxType() const { return m_nSyntaxType; }
    int GetIconId() const { return m_nIconId; }
    int GetImageIndex() const { return m_nImageIndex; }
    int GetKind() const { return m_nKind; }
    CString* GetEngineName() { return &m_strEngineName; }
    CString* GetUserText() { return &m_strUser; }
    CString* GetServerText() { return &m_strServer; }
    CString* GetThirdText() { return &m_strThird; }
    BOOL IsLibraryLoaded() const { return m_bLibraryUsable; }
    BOOL AreEntryPointsResolved() const { return m_bEntryPoints; }

    AConnection(const AConnection&) = delete;
    AConnection& operator=(const AConnection&) = delete;

protected:
    // The client-library path a registry value under HKEY_LOCAL_MACHINE\Software\Tarvik names
    // (trimmed), or empty when there is none.
    static CString LibraryPathSetting(LPCTSTR lpszValueName);
    // Looks an entry point of the client library up by name into entry; false when missing.
    template <typename T> static bool ResolveEntry(HMODULE hModule, LPCSTR name, T& entry)
    {
        return AfxGetProcAddress(hModule, name, entry);
    }
    // The end of a kind's PrepareDynamicFunctions: when bAll (every entry point was found) the
    // kind keeps pResolved as its client table and the entry points count as resolved (1);
    // otherwise it has none and the base marks them missing (0).
    template <typename C>
    int TakeResolvedClient(bool bAll, std::unique_ptr<C> pResolved, std::unique_ptr<C>& pClient,
                           HMODULE hModule)
    {
        if (!bAll)
        {
            pClient.reset();
            return AConnection::PrepareDynamicFunctions(hModule);
        }
        pClient = std::move(pResolved);
        m_bEntryPoints = TRUE;
        return 1;
    }
    // The start of a kind that loads its client library when it is made: the library at
    // pszLibraryPath, else the one the setting pszSettingName names, else pszDefaultLibrary. Keeps
    // the path, loads the library and resolves its entry points; a library without them shows
    // pszWrongLibrary. Returns the module handle, NULL when the load failed.
    HMODULE LoadResolvedClientLibrary(LPCTSTR pszLibraryPath, LPCTSTR pszSettingName,
                                      LPCTSTR pszDefaultLibrary, LPCTSTR pszWrongLibrary);

    int m_nKind = DBKIND_NONE;    // set by the subclass when it initialises
    CString m_strEngineName;      // "Oracle", "PostgreSQL" ...
    CString m_strUser;            // the login user, written by every connect
    CString m_strServer;          // what connect recorded as the server (connect string, host, database ...)
    CString m_strThird;           // cleared by every connect
    int m_nRootKind = 0;          // object kind of the connection's top tree node
    int m_nSyntaxType = 0;        // editor language of this connection's SQL
    int m_nIconId = 0;            // icon resource of the server kind
    int m_nImageIndex = 0;        // the server's image in the image lists
    CString m_strLibraryPath;     // path of the client library; empty until set
    BOOL m_bLibraryUsable = TRUE; // 0 after a failed load of the client library
    BOOL m_bEntryPoints = TRUE;   // 0 after PrepareDynamicFunctions failed
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AMySqlConnection (database kind 2), a session with a MySQL or MariaDB server
// over MariaDB Connector/C, loaded by path at run time ("libmariadb.so.3" unless the caller or
// the registry value MySQLLibraryPath names another). Used by the MySQL login dialog, object
// tree, forms, SQL editor, result grid and AMySqlUtil.
#pragma once

#include "Connection/AConnection.h"

#include "core/CStringArray.h"

#include <atomic>
#include <memory>

struct st_mysql;
struct AMySqlClient;

class AMySqlConnection : public AConnection
{
public:
    // Not loaded: the client library is loaded at the first connect.
    AMySqlConnection();
    // Stores a given path and loads the library now (a missing library or function is reported
    // here); a null or empty path takes the registry value or "libmariadb.so.3".
    explicit AMySqlConnection(CString* pLibraryPath);
    // Disconnects (showing a failure); the client library stays loaded for the program's life.
    ~AMySqlConnection() override;

    // Clears the connected flag, loads the library when none is held, sets the kind's values and
    // prepares a fresh client handle.
    void Initialize();
    // Loads the stored library path (or the default) and resolves its functions; 1 usable.
    int InitMySqlLibrary();
    int PrepareDynamicFunctions(HMODULE hModule) override;

    // 0 connected, 1 not. The texts are stored as given in every case; the user and server texts
    // read "(default)" for an empty user or host. A port that is not a number takes the client's
    // default port.
    int connect(CString* pHost, CString* pUser, CString* pPassword, CString* pPort);
    // Seconds the next connects wait for the server to accept, and each later read and write on
    // the session for it to answer; 0 (the default) leaves the client's own limits.
    void SetTimeouts(unsigned int nConnectSeconds, unsigned int nReadSeconds, unsigned int nWriteSeconds)
    {
        m_nConnectTimeout = nConnectSeconds;
        m_nReadTimeout = nReadSeconds;
        m_nWriteTimeout = nWriteSeconds;
    }
    int disconnect() override;
    // The client's error text (or "Error accessing MySQL database."), titled "Tarvik Error".
    void display_error() override;
    // A new connection with this one's login data and current database (the argument is not
    // read); returned whether or not it connected, owned by the caller.
    AConnection* clone(AConnection* pSource) override;
    // "commit" / "rollback" through a cursor that shows errors; 1 done, 0 failed.
    int Commit() override;
    int Rollback() override;
    // The kind's busy message while a worker holds the connection or a statement runs; 1 busy.
    int CheckBusy() override;
    // Starts the describe worker (CUIThreadShowHelper) with the names as the caller spelled them;
    // the worker deletes itself when done.
    void ShowObjectDescription(AConnection* pConnection, CString* pSchema, CString* pObject, int x, int y,
                               CWnd* pParent) override;

    // Chooses the current database: the name, else the current one, else the server text.
    void UseDatabase(const CString& database);
    void UseDatabase(LPCTSTR database);
    // 1 done, 0 failed; the error stays with the connection (GetError).
    int CreateDatabase(const CString& database);
    int DropDatabase(const CString& database);
    CString GetError();
    // The MySQL column type names, in the class's own array.
    CStringArray* GetDataTypes();

    BOOL isConnected() const { return m_bConnected; }
    CString* GetHost() { return &m_strHost; }
    CString* GetUser() { return &m_strLoginUser; }
    CString* GetPassword() { return &m_strPassword; }
    CString* GetPort() { return &m_strPort; }
    CString* GetCurrentDatabase() { return &m_strCurrentDatabase; }
    // Asks the server to break off the statement running on this session ("KILL QUERY" with the
    // session's thread id, sent on a second session made with this one's login data). Callable
    // from any thread while another thread waits in a client call on this session; the session
    // stays open. true when the kill was sent; a kill that arrives between statements is lost.
    bool CancelRunningStatement();
    // CancelRunningStatement, for the callers of any kind (AConnection): TRUE.
    BOOL BreakOffStatement(ACursor*) override
    {
        CancelRunningStatement();
        return TRUE;
    }

    // For the cursors and helpers of this connection: the resolved functions (null when the
    // library or a function is missing) and the client handle (null before the first connect).
    const AMySqlClient* GetClient() const { return m_pClient.get(); }
    st_mysql* GetHandle() const { return m_pMySql; }
    // mysql_insert_id: the AUTO_INCREMENT value of the session's last INSERT; 0 without a session.
    unsigned long long GetInsertId();
    // mysql_affected_rows of the session's last statement; 0 without a session.
    unsigned long long GetAffectedRows();
    // mysql_errno of the handle; 0 without one.
    unsigned int GetErrorNumber();
    // The busy state (AConnectionBusyState): the statement runner of the object tree holds the
    // connection for its run; a worker sets it while the user-interface thread reads it.
    void SetBusy(int nState) { m_nBusy.store(nState); }
    int GetBusy() const { return m_nBusy.load(); }
    // Moves the busy state from 'from' to 'to' when it is 'from'; true when it moved.
    bool ChangeBusy(int from, int to) { return m_nBusy.compare_exchange_strong(from, to); }
    // A worker run that asks for the hold keeps the connection held (AConnection::TakeForRun);
    // a run inside one that holds it leaves the state as it is at its end (the cursor never marks
    // the connection executing, so the base's RunExecuted does for it).
    BOOL TakeForRun() override { return ChangeBusy(BUSY_FREE, BUSY_HELD); }
    void GiveBackAfterRun(BOOL bTaken) override
    {
        if (bTaken)
            SetBusy(BUSY_FREE);
    }
    // Selects the current database with the client's call; the client's result (0 done).
    int SelectDatabase(const CString& database);
    // SelectDatabase, a refusal with the client's text (GetError).
    BOOL MakeDatabaseCurrent(const CString& database, CString& error) override;

    // A name as it goes into a statement: between backquotes with each backquote doubled, also
    // when it looks ordinary (reserved words and number-like names need the quotes as well).
    static CString QuoteName(const CString& name);
    // A name written as it stands when it is a plain identifier (a letter or "_", then letters,
    // digits, "_" and "$"; no reserved word of the short list the forum's names could meet),
    // else as QuoteName writes it.
    static CString QuoteNameWhereNeeded(const CString& name);
    // A value as an SQL string literal: between single quotes, with quotes, backslashes and the
    // control characters the server treats specially escaped by a backslash.
    static CString QuoteValue(const CString& value);

private:
    void CloseHandle();
    // Runs a statement that returns no rows through a cursor that shows no errors; 1 done.
    int RunQuietly(const CString& statement);
    int RunShown(LPCTSTR statement);

    std::unique_ptr<AMySqlClient> m_pClient; // set once every function was resolved
    HMODULE m_hLibrary = nullptr;
    st_mysql* m_pMySql = nullptr; // the client handle, made anew for every connect
    BOOL m_bConnected = FALSE;
    CString m_strHost; // the texts of the last connect, as given (kept for clone)
    CString m_strLoginUser;
    CString m_strPassword;
    CString m_strPort;
    void* m_pDescribeThread = nullptr; // the describe worker last started; not owned
    unsigned long m_nThreadId = 0;     // the server's id of the session, 0 when not known
    CString m_strCurrentDatabase;
    CStringArray m_dataTypes;
    std::atomic<int> m_nBusy{BUSY_FREE};
    unsigned int m_nConnectTimeout = 0;
    unsigned int m_nReadTimeout = 0;
    unsigned int m_nWriteTimeout = 0;
};

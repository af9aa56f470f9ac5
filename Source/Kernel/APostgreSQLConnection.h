// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: APostgreSQLConnection (database kind 5), a session with a PostgreSQL server
// over libpq, which it loads by path at run time ("libpq.so.5" unless the registry value
// PostgreSQLLibraryPath under HKEY_LOCAL_MACHINE\Software\Tarvik or the caller names another).
// Used by the PostgreSQL login dialog, object tree, SQL editor and result grid.
#pragma once

#include "Connection/AConnection.h"

#include <atomic>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;
struct APostgreSQLClient;

class APostgreSQLConnection : public AConnection
{
public:
    // Loads the client library (a missing library or entry point is reported here, and connect
    // then fails). An empty or null path takes the registry value or "libpq.so.5".
    explicit APostgreSQLConnection(LPCTSTR pszLibraryPath = nullptr);
    ~APostgreSQLConnection() override;

    // 0 connected, 1 failed (nothing is stored then; display_error shows why).
    int connect(CString* pUser, CString* pPassword, CString* pHost, CString* pPort, CString* pDatabase);
    int disconnect() override;
    void display_error() override;
    int CheckBusy() override;
    AConnection* clone(AConnection* pSource) override;
    // "commit" / "rollback" through a cursor without error display; 1 done, 0 failed. A transaction
    // that an error inside it had aborted is rolled back by the server at COMMIT: Commit then
    // fails, and GetError gives the text of the error that aborted it.
    int Commit() override;
    int Rollback() override;
    int PrepareDynamicFunctions(HMODULE hModule) override;

    BOOL isConnected() const { return m_bOpen; }
    // The session's error message (libpq's), or the reason the last Commit failed until the next
    // command is sent.
    CString GetError();
    // The busy state may be set by a worker while the user-interface thread reads it.
    void SetBusy(int nState) { m_nBusy.store(nState); }
    int GetBusy() const { return m_nBusy.load(); }
    // Moves the busy state from 'from' to 'to' when it is 'from'; true when it moved.
    bool ChangeBusy(int from, int to) { return m_nBusy.compare_exchange_strong(from, to); }
    // A worker run that asks for the hold keeps the connection held (AConnection::TakeForRun).
    BOOL TakeForRun() override { return ChangeBusy(BUSY_FREE, BUSY_HELD); }
    void RunExecuted() override { ChangeBusy(BUSY_EXECUTING, BUSY_HELD); }
    void GiveBackAfterRun(BOOL bTaken) override
    {
        if (bTaken)
            SetBusy(BUSY_FREE);
        else
            ChangeBusy(BUSY_EXECUTING, BUSY_HELD);
    }
    // The inside of a text literal: each single quote doubled and each backslash written as
    // '||chr(92)||', so the text means the same whatever standard_conforming_strings says.
    CString LiteralInside(const CString& value) const override { return EscapedLiteralInside(value); }
    static CString EscapedLiteralInside(const CString& value);
    CString* GetUser() { return &m_strLoginUser; }
    CString* GetPassword() { return &m_strPassword; }
    CString* GetHost() { return &m_strHost; }
    CString* GetPort() { return &m_strPort; }
    CString* GetDatabase() { return &m_strDatabase; }

    // For the cursors of this connection: the resolved entry points (null when the library or
    // an entry point is missing) and the libpq handle (null before connect).
    const APostgreSQLClient* GetClient() const;
    pg_conn* GetHandle() const { return m_pConn; }
    // Asks the server to cancel the statement the session runs now; any thread may call it.
    // True when the request was delivered (the statement then fails with the server's message).
    bool CancelRunningStatement();
    // CancelRunningStatement, for the callers of any kind (AConnection): TRUE.
    BOOL BreakOffStatement(ACursor*) override
    {
        CancelRunningStatement();
        return TRUE;
    }
    // The libpq transaction state of the session (PQTRANS_IDLE, PQTRANS_INTRANS ...), or
    // PQTRANS_UNKNOWN without a session.
    int GetTransactionStatus() const;
    // Whether libpq knows the session's transaction state: a session is open and answers.
    BOOL HasSession() const;
    // Whether a transaction is open on the session, also one a failed statement left to roll back.
    BOOL IsInTransaction() const;
    // Runs one data-changing statement (an UPDATE, INSERT or DELETE, with or without RETURNING) on
    // the session: the rows it touched go to nRows, the first returned row's values (when it
    // returns rows) to returned, the server's message of a failure to strError. TRUE when the
    // server accepted it; FALSE without a session or entry points.
    BOOL RunDataStatement(const CString& statement, int& nRows, std::vector<CString>& returned,
                          CString& strError);

    // Sends one command on the session; null without a session. Every command of the connection
    // and its cursors goes through here or SendStreamed, which keep the transaction bookkeeping
    // below.
    pg_result* Exec(LPCTSTR command);
    // Sends one query whose rows are then taken one at a time, as the server sends them (libpq's
    // single-row mode), through NextResult; until NextResult gave null nothing else may be sent
    // on the session. False without a session or when the query could not be sent.
    bool SendStreamed(LPCTSTR command);
    // The next result of the streamed query, owned by the caller: a row each
    // (PGRES_SINGLE_TUPLE), then the end (PGRES_TUPLES_OK, no rows) or the error that ended it;
    // null once the query is over (the transaction bookkeeping is done then) or when none runs.
    pg_result* NextResult();
    // A streamed query runs: its results have not all been taken.
    BOOL IsStreaming() const { return m_bStreaming; }
    // Counts the transactions seen to end on the session: a server cursor declared while the
    // count had one value is gone (with its transaction) once the count moved on.
    unsigned int GetTransactionSerial() const { return m_nTransactionSerial; }
    // The cursor whose own BEGIN opened the running transaction, which that cursor commits when it
    // closes; null when no transaction runs or the running one is the user's.
    const void* GetTransactionOwner() const { return m_pTransactionOwner; }
    void SetTransactionOwner(const void* pCursor) { m_pTransactionOwner = pCursor; }

private:
    void Initialize();
    void CloseHandle();
    // The transaction bookkeeping after a command that began in the given transaction state.
    void NoteTransactionChange(int before);

    CString m_strLoginUser; // the texts of the last successful connect, kept for clone
    CString m_strPassword;
    CString m_strHost;
    CString m_strPort;
    CString m_strDatabase;
    std::atomic<int> m_nBusy{BUSY_FREE};
    int m_nReserved = 0;
    BOOL m_bOpen = FALSE;       // a libpq connection is open
    pg_conn* m_pConn = nullptr; // the handle of the last connect (kept after a failure for its message)
    HMODULE m_hLibrary = nullptr;
    std::unique_ptr<APostgreSQLClient> m_pClient; // set once every entry point was resolved
    unsigned int m_nTransactionSerial = 0;        // transactions seen to end (Exec)
    const void* m_pTransactionOwner = nullptr;    // the cursor whose BEGIN opened the running transaction
    CString m_strAbortError;                      // the error that aborted the running transaction
    CString m_strCommitError;                     // why the last Commit failed; cleared by the next command
    BOOL m_bStreaming = FALSE;                    // a streamed query's results are still coming
    int m_nStreamTransactionStatus = 0;           // the transaction state when it was sent
};

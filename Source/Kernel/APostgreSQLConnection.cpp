// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the PostgreSQL connection. Loads libpq by path, resolves its entry points by
// name, opens the session and runs commit and rollback through its own cursor class.
#include "Kernel/APostgreSQLConnection.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/APostgreSQLClient.h"
#include "Kernel/APostgreSQLCursor.h"

#include "core/Modules.h"
#include "core/Registry.h"

namespace
{
// A bare file name without a directory, so the system's library search decides which copy is
// loaded.
const char kDefaultLibrary[] = "libpq.so.5";
} // namespace

// The path is chosen by precedence: the argument, then the registry setting, then the default
// name. A null argument becomes an empty string and so falls through to the later choices.
APostgreSQLConnection::APostgreSQLConnection(LPCTSTR pszLibraryPath)
{
    Initialize();
    CString path(pszLibraryPath);
    if (path.IsEmpty())
        path = LibraryPathSetting("PostgreSQLLibraryPath");
    if (path.IsEmpty())
        path = kDefaultLibrary;
    SetLibraryPath(&path);
    m_hLibrary = LoadClientLibrary(path);
    // Although virtual, this call runs this class's own version, because a constructor never
    // dispatches to a class derived from it.
    PrepareDynamicFunctions(m_hLibrary);
}

APostgreSQLConnection::~APostgreSQLConnection()
{
    // The session must end before the library is released, since finish points into that library.
    CloseHandle();
    FreeClientLibrary(m_hLibrary);
}

void APostgreSQLConnection::Initialize()
{
    m_nKind = DBKIND_POSTGRESQL;
    m_strEngineName = "PostgreSQL";
    SetRootKind(600);
    SetSyntaxType(7);
    SetIconId(954);
    SetImageIndex(132);
}

// Resolves into a local table and publishes it only when complete, so a non-null m_pClient means
// every entry point can be called without a further check.
int APostgreSQLConnection::PrepareDynamicFunctions(HMODULE hModule)
{
    auto client = std::make_unique<APostgreSQLClient>();
    const char* missing = nullptr;
    APostgreSQLClient& c = *client;
    // Resolved in a fixed order; the first one missing ends the search.
    if (!ResolveEntry(hModule, "PQsetdbLogin", c.setdbLogin))
        missing = "PQsetdbLogin";
    else if (!ResolveEntry(hModule, "PQstatus", c.status))
        missing = "PQstatus";
    else if (!ResolveEntry(hModule, "PQerrorMessage", c.errorMessage))
        missing = "PQerrorMessage";
    else if (!ResolveEntry(hModule, "PQfinish", c.finish))
        missing = "PQfinish";
    else if (!ResolveEntry(hModule, "PQexec", c.exec))
        missing = "PQexec";
    else if (!ResolveEntry(hModule, "PQresultStatus", c.resultStatus))
        missing = "PQresultStatus";
    else if (!ResolveEntry(hModule, "PQntuples", c.ntuples))
        missing = "PQntuples";
    else if (!ResolveEntry(hModule, "PQnfields", c.nfields))
        missing = "PQnfields";
    else if (!ResolveEntry(hModule, "PQfname", c.fname))
        missing = "PQfname";
    else if (!ResolveEntry(hModule, "PQftype", c.ftype))
        missing = "PQftype";
    else if (!ResolveEntry(hModule, "PQgetvalue", c.getvalue))
        missing = "PQgetvalue";
    else if (!ResolveEntry(hModule, "PQgetlength", c.getlength))
        missing = "PQgetlength";
    else if (!ResolveEntry(hModule, "PQclear", c.clear))
        missing = "PQclear";
    else if (!ResolveEntry(hModule, "PQoidValue", c.oidValue))
        missing = "PQoidValue";
    else if (!ResolveEntry(hModule, "PQtransactionStatus", c.transactionStatus))
        missing = "PQtransactionStatus";
    else if (!ResolveEntry(hModule, "PQsetClientEncoding", c.setClientEncoding))
        missing = "PQsetClientEncoding";
    else if (!ResolveEntry(hModule, "PQgetCancel", c.getCancel))
        missing = "PQgetCancel";
    else if (!ResolveEntry(hModule, "PQcancel", c.cancel))
        missing = "PQcancel";
    else if (!ResolveEntry(hModule, "PQfreeCancel", c.freeCancel))
        missing = "PQfreeCancel";
    else if (!ResolveEntry(hModule, "PQsendQuery", c.sendQuery))
        missing = "PQsendQuery";
    else if (!ResolveEntry(hModule, "PQsetSingleRowMode", c.setSingleRowMode))
        missing = "PQsetSingleRowMode";
    else if (!ResolveEntry(hModule, "PQgetResult", c.getResult))
        missing = "PQgetResult";

    if (missing)
    {
        CString trace;
        trace.Format("APostgreSQLConnection::PrepareDynamicFunctions -> %s not found in %s", missing,
                     m_strLibraryPath);
        AConnectionServices::Trace(trace);
        AConnectionServices::ShowError(
            "Could not load function in library.\nPerhaps this is the wrong DLL for PostgreSQL access.");
        // Dropping the table makes connect return 1 and leaves Exec, SendStreamed and the
        // transaction queries at their no-session results.
        m_pClient.reset();
        return AConnection::PrepareDynamicFunctions(hModule);
    }
    m_pClient = std::move(client);
    m_bEntryPoints = TRUE;
    return 1;
}

const APostgreSQLClient* APostgreSQLConnection::GetClient() const
{
    return m_pClient.get();
}

int APostgreSQLConnection::connect(CString* pUser, CString* pPassword, CString* pHost, CString* pPort,
                                   CString* pDatabase)
{
    // This check comes before CloseHandle, so a call refused here leaves an existing session as it
    // was.
    if (!m_bLibraryUsable || !m_bEntryPoints || !m_pClient)
        return 1;
    // Null arguments become empty strings, which libpq treats as unspecified and replaces with its
    // own defaults.
    const CString user = pUser ? *pUser : CString();
    const CString password = pPassword ? *pPassword : CString();
    const CString host = pHost ? *pHost : CString();
    const CString database = pDatabase ? *pDatabase : CString();
    CString port = pPort ? *pPort : CString();
    // A port typed as " 5432 " is passed on as "5432".
    port.Trim(' ');

    // The old session is gone from here on, even when the new login fails.
    CloseHandle();
    m_pConn = m_pClient->setdbLogin(host, port, nullptr, nullptr, database, user, password);
    // A null handle counts as a bad connection. Otherwise setdbLogin has waited for the attempt to
    // finish, so the status is either CONNECTION_OK (0) or CONNECTION_BAD (1), which lets the
    // value double as the return code.
    const int status =
        m_pConn ? static_cast<int>(m_pClient->status(m_pConn)) : static_cast<int>(CONNECTION_BAD);
    if (status == CONNECTION_BAD)
        return 1;

    // Text travels as UTF-8, which is what every string of the program holds, whatever the
    // database's own encoding.
    m_pClient->setClientEncoding(m_pConn, "UTF8");
    // This gets a readable label when the user is empty, while m_strLoginUser keeps the empty
    // text, so clone logs in with the same input and never sends the label as a user name.
    m_strUser = user.IsEmpty() ? AConnectionServices::LoadText(IDS_CONNECTION_DEFAULT) : user;
    m_strServer = host.IsEmpty() ? AConnectionServices::LoadText(IDS_CONNECTION_DEFAULT) : database;
    m_strThird.Empty();
    m_strLoginUser = user;
    m_strPassword = password;
    m_strHost = host;
    m_strPort = port;
    m_strDatabase = database;
    m_bOpen = TRUE;
    return status;
}

// Runs before each new login, on disconnect and on destruction, and does no harm without a
// session. A handle whose login failed must also go through finish, because libpq allocates it
// either way.
void APostgreSQLConnection::CloseHandle()
{
    if (m_pConn && m_pClient)
        m_pClient->finish(m_pConn);
    m_pConn = nullptr;
    m_bOpen = FALSE;
    m_bStreaming = FALSE;
    // Whatever ran on the old session ended with it.
    ++m_nTransactionSerial;
    m_pTransactionOwner = nullptr;
    m_strAbortError.Empty();
    m_strCommitError.Empty();
}

// The transaction state is read on both sides of the command, because only the difference shows
// that a transaction ended or was aborted. The caller owns the result and must clear it; it can be
// null even with a session, for instance when memory runs out.
pg_result* APostgreSQLConnection::Exec(LPCTSTR command)
{
    if (!m_pClient || !m_pConn)
        return nullptr;
    m_strCommitError.Empty();
    const int before = GetTransactionStatus();
    pg_result* result = m_pClient->exec(m_pConn, command);
    NoteTransactionChange(before);
    return result;
}

bool APostgreSQLConnection::SendStreamed(LPCTSTR command)
{
    if (!m_pClient || !m_pConn || m_bStreaming)
        return false;
    m_strCommitError.Empty();
    // Saved now because libpq reports an active command while results are pending; NextResult
    // compares this value with the state after the last one.
    m_nStreamTransactionStatus = GetTransactionStatus();
    if (m_pClient->sendQuery(m_pConn, command) != 1)
        return false;
    m_bStreaming = TRUE;
    // Without single-row mode the rows still come, all in one result.
    m_pClient->setSingleRowMode(m_pConn);
    return true;
}

pg_result* APostgreSQLConnection::NextResult()
{
    if (!m_bStreaming || !m_pClient || !m_pConn)
        return nullptr;
    pg_result* result = m_pClient->getResult(m_pConn);
    if (!result)
    {
        m_bStreaming = FALSE;
        // Only now is the session idle again, so that the state it reports is the outcome of the
        // whole query.
        NoteTransactionChange(m_nStreamTransactionStatus);
    }
    return result;
}

// Going from INTRANS to IDLE, as after a commit, counts one ended transaction and forgets its
// owner and abort error. Going from INTRANS to INERROR counts nothing and stores the message. A
// lost session reads as UNKNOWN, which also counts as an end.
void APostgreSQLConnection::NoteTransactionChange(int before)
{
    const auto inTransaction = [](int state) { return state == PQTRANS_INTRANS || state == PQTRANS_INERROR; };
    const int after = GetTransactionStatus();
    if (inTransaction(before) && !inTransaction(after))
    {
        ++m_nTransactionSerial;
        m_pTransactionOwner = nullptr;
        m_strAbortError.Empty();
    }
    // The first error inside a transaction is the one that aborted it; what follows until its end
    // only says that commands are ignored.
    if (after == PQTRANS_INERROR && before != PQTRANS_INERROR)
        m_strAbortError = m_pClient->errorMessage(m_pConn);
}

int APostgreSQLConnection::disconnect()
{
    CloseHandle();
    return 1;
}

// The order matters: the backslash replacement inserts quotes of its own, which must not be
// doubled. For example, a'b\c first becomes a''b\c and then a''b'||chr(92)||'c.
CString APostgreSQLConnection::EscapedLiteralInside(const CString& value)
{
    CString text = value;
    text.Replace("'", "''");
    text.Replace("\\", "'||chr(92)||'");
    return text;
}

CString APostgreSQLConnection::GetError()
{
    // A rolled-back COMMIT is no error to libpq, so its stored reason has to take precedence over
    // libpq's own message.
    if (!m_strCommitError.IsEmpty())
        return m_strCommitError;
    if (!m_pClient)
        return CString();
    return CString(m_pClient->errorMessage(m_pConn));
}

void APostgreSQLConnection::display_error()
{
    AConnectionServices::Trace("APostgreSQLConnection::display_error -> DISPLAY_ERROR has been called");
    const CString message = GetError();
    AConnectionServices::Trace("APostgreSQLConnection::display_error -> " + message);
    AConnectionServices::ShowError(message);
}

// Returns 1 after telling the user that the connection is held or executing; any other state gives
// 0 silently.
int APostgreSQLConnection::CheckBusy()
{
    const int busy = GetBusy();
    if (busy != BUSY_HELD && busy != BUSY_EXECUTING)
        return 0;
    AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_POSTGRESQL_BUSY));
    return 1;
}

// Ignores its argument and copies this connection's last successful login. The caller receives a
// new object even when the login failed, so isConnected tells whether it can be used.
AConnection* APostgreSQLConnection::clone(AConnection*)
{
    auto* pClone = new APostgreSQLConnection(m_strLibraryPath);
    if (pClone->connect(&m_strLoginUser, &m_strPassword, &m_strHost, &m_strPort, &m_strDatabase) != 0)
        pClone->display_error();
    return pClone;
}

// Reads what libpq already knows locally and sends nothing to the server.
int APostgreSQLConnection::GetTransactionStatus() const
{
    if (!m_pClient || !m_pConn)
        return PQTRANS_UNKNOWN;
    return static_cast<int>(m_pClient->transactionStatus(m_pConn));
}

BOOL APostgreSQLConnection::HasSession() const
{
    return GetTransactionStatus() != PQTRANS_UNKNOWN;
}

// While a command is still in progress libpq reports PQTRANS_ACTIVE, so this gives FALSE during a
// streamed query even inside a transaction.
BOOL APostgreSQLConnection::IsInTransaction() const
{
    const int nStatus = GetTransactionStatus();
    return nStatus == PQTRANS_INTRANS || nStatus == PQTRANS_INERROR;
}

BOOL APostgreSQLConnection::RunDataStatement(const CString& statement, int& nRows,
                                             std::vector<CString>& returned, CString& strError)
{
    if (!m_pClient || !m_pConn)
        return FALSE;
    pg_result* result = Exec(statement);
    // A null result is treated as a fatal error, so the message is then taken from the connection.
    const int status = result ? static_cast<int>(m_pClient->resultStatus(result)) : PGRES_FATAL_ERROR;
    BOOL ok = FALSE;
    if (status == PGRES_TUPLES_OK)
    {
        nRows = m_pClient->ntuples(result);
        // Values are appended, so earlier contents of the vector stay. A database NULL arrives as
        // an empty string, as getvalue returns it.
        if (nRows > 0)
            for (int i = 0; i < m_pClient->nfields(result); ++i)
                returned.push_back(CString(m_pClient->getvalue(result, 0, i)));
        ok = TRUE;
    }
    else if (status == PGRES_COMMAND_OK)
        ok = TRUE;
    else
        strError = m_pClient->errorMessage(m_pConn);
    // The values were copied into strings above, because clearing the result frees the memory
    // getvalue points into.
    if (result)
        m_pClient->clear(result);
    return ok;
}

int APostgreSQLConnection::Commit()
{
    // The server answers COMMIT of an aborted transaction by rolling it back, without an error:
    // the state before it is what tells.
    const bool aborted = GetTransactionStatus() == PQTRANS_INERROR;
    // Copied before the command runs, because the end of the transaction empties m_strAbortError.
    CString reason = m_strAbortError;
    CString statement("commit");
    APostgreSQLCursor cursor(this, &statement, FALSE);
    int result = 1;
    if (cursor.execute(0) != 0)
        result = 0;
    else if (aborted)
    {
        if (reason.IsEmpty())
            reason = "ERROR:  current transaction is aborted; it was rolled back\n";
        // Set only after execute, since sending a command clears this field. With the state at
        // INERROR, execute can return 0 and Commit still reports 0, with the original error
        // available from GetError.
        m_strCommitError = reason;
        result = 0;
    }
    if (result == 0)
        cursor.display_error();
    cursor.closeCursor(1);
    return result;
}

// Needs no look at the earlier state: rolling back an aborted transaction is the normal way out of
// it.
int APostgreSQLConnection::Rollback()
{
    CString statement("rollback");
    APostgreSQLCursor cursor(this, &statement, FALSE);
    int result = 1;
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        result = 0;
    }
    cursor.closeCursor(1);
    return result;
}

bool APostgreSQLConnection::CancelRunningStatement()
{
    if (!m_pClient || !m_pConn)
        return false;
    // The cancel request travels on a connection of its own; the session's key does not change
    // while it is open, so this may run beside the thread that waits for the statement.
    PGcancel* pCancel = m_pClient->getCancel(m_pConn);
    if (!pCancel)
        return false;
    char error[256] = {};
    // A result of 1 means only that the request was sent; the statement may still finish normally
    // if it was nearly done. The text in the error buffer is not passed on.
    const bool sent = m_pClient->cancel(pCancel, error, static_cast<int>(sizeof(error))) == 1;
    m_pClient->freeCancel(pCancel);
    return sent;
}

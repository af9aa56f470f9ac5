// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the MySQL connection. Loads the client by path, resolves its functions by
// name, opens the session in UTF-8 and runs the database-level statements through its cursor.
#include "Kernel/AMySqlConnection.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/AMySqlClient.h"
#include "Kernel/AMySqlCursor.h"

#include "core/Modules.h"
#include "core/Registry.h"
#include "core/WinStyles.h"

#include <cctype>
#include <cstdlib>

namespace
{
// Opens a MySQL session through a client library loaded at run time and runs database-level
// statements on it. InitMySqlLibrary loads the library and has PrepareDynamicFunctions resolve the
// function table m_pClient; Initialize then makes the handle m_pMySql, on which connect sets its
// options and opens the session. The small accessors go through these two pointers and give 0 or
// empty text when either is missing. The login that connect stores lets clone and
// CancelRunningStatement open further sessions. Other statements run on short-lived cursors, with
// error boxes in RunShown and without them in RunQuietly.
const char kDefaultLibrary[] = "libmariadb.so.3";
const char kErrorTitle[] = "Tarvik Error";
const UINT IDS_MYSQL_ACCESS_ERROR = 1738;

CString TextOr(UINT id, LPCTSTR fallback)
{
    const CString text = AConnectionServices::LoadText(id);
    return text.IsEmpty() ? CString(fallback) : text;
}
} // namespace

AMySqlConnection::AMySqlConnection() = default;

AMySqlConnection::AMySqlConnection(CString* pLibraryPath)
{
    // Stored first, because InitMySqlLibrary reads the path to choose the library.
    if (pLibraryPath)
        SetLibraryPath(pLibraryPath);
    if (InitMySqlLibrary())
        Initialize();
}

AMySqlConnection::~AMySqlConnection()
{
    // A describe helper started on this connection ends before the connection goes.
    AConnectionServices::StopWorkers(this);
    if (m_bConnected && disconnect() != 0)
        display_error();
    // Also frees a handle that was made but never connected. After a disconnect it finds null and
    // does nothing.
    CloseHandle();
    // The client library stays loaded: its handle is dropped, not freed.
}

// Gives the object a fresh, unconnected handle. It runs at construction and again at each connect,
// and loads the library only if none is held yet.
void AMySqlConnection::Initialize()
{
    m_bConnected = FALSE;
    if (!m_hLibrary && !InitMySqlLibrary())
        return;
    m_nKind = DBKIND_MYSQL;
    m_strEngineName = "MySQL";
    SetRootKind(300);
    SetSyntaxType(4);
    SetIconId(873);
    SetImageIndex(47);
    // The previous handle is closed before m_pMySql is overwritten, or it would be lost.
    CloseHandle();
    // Passing null makes the client allocate the handle itself, and its close function frees it.
    // The result is null when memory runs out, which connect tests.
    if (m_pClient)
        m_pMySql = m_pClient->init(nullptr);
}

int AMySqlConnection::InitMySqlLibrary()
{
    // The path set on this object wins, then the stored setting, then the plain file name, which
    // the system's loader looks up by its own search rules.
    CString path = m_strLibraryPath;
    if (path.IsEmpty())
        path = LibraryPathSetting("MySQLLibraryPath");
    if (path.IsEmpty())
        path = kDefaultLibrary;
    m_hLibrary = LoadClientLibrary(path);
    if (!m_hLibrary)
        return 0;
    if (!PrepareDynamicFunctions(m_hLibrary))
    {
        AConnectionServices::ShowError(
            "Could not load function in library.\nPerhaps this is the wrong DLL for MySQL access.");
        return 0;
    }
    return 1;
}

int AMySqlConnection::PrepareDynamicFunctions(HMODULE hModule)
{
    // Filled as a local object and handed over at the end together with the outcome; entries after
    // the first missing one stay null.
    auto client = std::make_unique<AMySqlClient>();
    AMySqlClient& c = *client;
    // Resolved in a fixed order; the first one missing ends the search.
    const bool all =
        ResolveEntry(hModule, "mysql_real_connect", c.real_connect) &&
        ResolveEntry(hModule, "mysql_init", c.init) && ResolveEntry(hModule, "mysql_close", c.close) &&
        ResolveEntry(hModule, "mysql_errno", c.err_no) && ResolveEntry(hModule, "mysql_error", c.error) &&
        ResolveEntry(hModule, "mysql_fetch_row", c.fetch_row) &&
        ResolveEntry(hModule, "mysql_num_fields", c.num_fields) &&
        ResolveEntry(hModule, "mysql_query", c.query) &&
        ResolveEntry(hModule, "mysql_fetch_field_direct", c.fetch_field_direct) &&
        ResolveEntry(hModule, "mysql_field_count", c.field_count) &&
        ResolveEntry(hModule, "mysql_use_result", c.use_result) &&
        ResolveEntry(hModule, "mysql_store_result", c.store_result) &&
        ResolveEntry(hModule, "mysql_free_result", c.free_result) &&
        ResolveEntry(hModule, "mysql_affected_rows", c.affected_rows) &&
        ResolveEntry(hModule, "mysql_insert_id", c.insert_id) &&
        ResolveEntry(hModule, "mysql_list_tables", c.list_tables) &&
        ResolveEntry(hModule, "mysql_select_db", c.select_db) &&
        ResolveEntry(hModule, "mysql_options", c.options) &&
        ResolveEntry(hModule, "mysql_stmt_init", c.stmt_init) &&
        ResolveEntry(hModule, "mysql_stmt_prepare", c.stmt_prepare) &&
        ResolveEntry(hModule, "mysql_stmt_result_metadata", c.stmt_result_metadata) &&
        ResolveEntry(hModule, "mysql_stmt_close", c.stmt_close);
    // The result is ignored on purpose: a library without this function still serves, but connect
    // then records thread id 0 and cancelling is off.
    if (all)
        ResolveEntry(hModule, "mysql_thread_id", c.thread_id);
    return TakeResolvedClient(all, std::move(client), m_pClient, hModule);
}

// Nulling the pointer makes a second call harmless. m_bConnected is not touched here; disconnect
// and Initialize reset it.
void AMySqlConnection::CloseHandle()
{
    if (m_pMySql && m_pClient)
        m_pClient->close(m_pMySql);
    m_pMySql = nullptr;
}

// 0 when connected, else 1. After a refused login the handle stays open, so GetError can still
// read the reason from it.
int AMySqlConnection::connect(CString* pHost, CString* pUser, CString* pPassword, CString* pPort)
{
    if (!m_bLibraryUsable || !m_bEntryPoints)
        return 1;
    // Each attempt starts on a new handle, and m_bConnected goes to FALSE, which the return value
    // relies on.
    Initialize();
    if (!m_hLibrary || !m_pClient || !m_pMySql)
        return 1;

    const CString host = pHost ? *pHost : CString();
    const CString user = pUser ? *pUser : CString();
    const CString password = pPassword ? *pPassword : CString();
    const CString port = pPort ? *pPort : CString();
    char* end = nullptr;
    unsigned long nPort = std::strtoul(port, &end, 10);
    // "3307" and "3307 x" both give 3307, while "33a" and an empty text give 0. With 0 the client
    // uses its default port.
    if (port.IsEmpty() || (end && *end != 0 && *end != ' '))
        nPort = 0;

    // Every string of the program is UTF-8, whatever the server's own character set.
    m_pClient->options(m_pMySql, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // Options count only between init and real_connect, so they are set here. A timeout of 0 sends
    // no option and leaves the client's own default.
    if (m_nConnectTimeout != 0)
        m_pClient->options(m_pMySql, MYSQL_OPT_CONNECT_TIMEOUT, &m_nConnectTimeout);
    if (m_nReadTimeout != 0)
        m_pClient->options(m_pMySql, MYSQL_OPT_READ_TIMEOUT, &m_nReadTimeout);
    if (m_nWriteTimeout != 0)
        m_pClient->options(m_pMySql, MYSQL_OPT_WRITE_TIMEOUT, &m_nWriteTimeout);
    // A null host means the local machine to the client. No database is named, so the session
    // starts without a current one.
    if (m_pClient->real_connect(m_pMySql, host.IsEmpty() ? nullptr : static_cast<LPCTSTR>(host), user,
                                password, nullptr, static_cast<unsigned int>(nPort), nullptr, 0))
    {
        m_bConnected = TRUE;
        // Read once here: a cancel from another thread must not touch the handle in use.
        m_nThreadId = m_pClient->thread_id ? m_pClient->thread_id(m_pMySql) : 0;
    }

    const CString defaultText = AConnectionServices::LoadText(IDS_CONNECTION_DEFAULT);
    // These two are for showing and may hold the default text. The raw values go into the login
    // fields below, since a second connect with the default text as host name would fail.
    m_strUser = user.IsEmpty() ? defaultText : user;
    m_strServer = host.IsEmpty() ? defaultText : host;
    m_strThird.Empty();
    m_strHost = host;
    m_strLoginUser = user;
    m_strPassword = password;
    m_strPort = port;
    return m_bConnected ? 0 : 1;
}

// The session is closed whatever is returned. 1 reports that an error number was still set on the
// handle, and 0 also stands for a session that was not open.
int AMySqlConnection::disconnect()
{
    if (!m_bConnected)
        return 0;
    // The error number is read before the handle is closed: closing frees it.
    const unsigned int error = GetErrorNumber();
    CloseHandle();
    m_bConnected = FALSE;
    return error != 0 ? 1 : 0;
}

unsigned long long AMySqlConnection::GetInsertId()
{
    return m_pClient && m_pMySql ? m_pClient->insert_id(m_pMySql) : 0;
}

// After a failed statement the client reports the largest unsigned value, so a nonzero result is
// not by itself a row count.
unsigned long long AMySqlConnection::GetAffectedRows()
{
    return m_pClient && m_pMySql ? m_pClient->affected_rows(m_pMySql) : 0;
}

unsigned int AMySqlConnection::GetErrorNumber()
{
    return m_pClient && m_pMySql ? m_pClient->err_no(m_pMySql) : 0;
}

// Copied into a string of its own, as the client's text changes with later calls on the handle.
CString AMySqlConnection::GetError()
{
    return m_pClient && m_pMySql ? CString(m_pClient->error(m_pMySql)) : CString();
}

void AMySqlConnection::display_error()
{
    if (!m_bLibraryUsable || !m_bEntryPoints)
        return;
    CString text = GetError();
    if (text.IsEmpty())
        text = TextOr(IDS_MYSQL_ACCESS_ERROR, "Error accessing MySQL database.");
    AConnectionServices::ShowMessage(text, kErrorTitle, MB_ICONERROR);
}

// The argument is not used: the new session repeats this object's login and moves to its current
// database. The caller owns the result and gets it even when connecting failed, so its state must
// be checked.
AConnection* AMySqlConnection::clone(AConnection*)
{
    auto* pClone = new AMySqlConnection(&m_strLibraryPath);
    if (pClone->connect(&m_strHost, &m_strLoginUser, &m_strPassword, &m_strPort) != 0)
        pClone->display_error();
    else
        pClone->UseDatabase(m_strCurrentDatabase);
    return pClone;
}

// True says only that the server accepted the kill. The stopped statement reports its own error to
// the thread that is waiting for it.
bool AMySqlConnection::CancelRunningStatement()
{
    const unsigned long nThreadId = m_nThreadId;
    if (!m_bConnected || nThreadId == 0)
        return false;
    // The statement runs on this session's handle: the kill travels on a session of its own,
    // which shows no box when it cannot be made.
    AMySqlConnection killer(&m_strLibraryPath);
    // The same login is used because MySQL lets an account kill its own threads without further
    // rights.
    if (killer.connect(&m_strHost, &m_strLoginUser, &m_strPassword, &m_strPort) != 0)
        return false;
    CString statement;
    // KILL QUERY 42 ends the statement running on thread 42 and leaves that session open, whereas
    // a plain KILL would end the session too.
    statement.Format("KILL QUERY %lu", nThreadId);
    const bool sent = killer.m_pClient->query(killer.m_pMySql, statement) == 0;
    killer.disconnect();
    return sent;
}

// 1 for success and 0 for failure, the reverse of the cursor's execute. Both paths close the
// cursor.
int AMySqlConnection::RunShown(LPCTSTR statement)
{
    // Declared before the cursor, which is given its address, so that it is destroyed after it.
    CString text(statement);
    AMySqlCursor cursor(this, &text, TRUE);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return 0;
    }
    cursor.close();
    return 1;
}

int AMySqlConnection::Commit()
{
    return RunShown("commit");
}

int AMySqlConnection::Rollback()
{
    return RunShown("rollback");
}

void AMySqlConnection::ShowObjectDescription(AConnection* pConnection, CString* pSchema, CString* pObject,
                                             int x, int y, CWnd* pParent)
{
    // The names keep their spelling: a server that tells names by case knows them only so.
    // The worker deletes itself when it ends; the pointer is only remembered, never used.
    m_pDescribeThread = AConnectionServices::ShowObjectDescription(
        pConnection, pSchema ? *pSchema : CString(), pObject ? *pObject : CString(), x, y, pParent);
}

// As RunShown, 1 is success, but a failure shows no box from here and the caller has to look at
// the result.
int AMySqlConnection::RunQuietly(const CString& statement)
{
    CString text(statement);
    AMySqlCursor cursor(this, &text, FALSE);
    // Asked before execute: if constructing the cursor already left a code other than "0", the
    // statement is not run.
    CString* code = cursor.GetErrorCode();
    const bool accepted = code && *code == "0";
    const int result = accepted && cursor.execute(0) == 0 ? 1 : 0;
    cursor.close();
    return result;
}

void AMySqlConnection::UseDatabase(const CString& database)
{
    CString choice = database;
    // An empty argument keeps the database chosen earlier, which is selected again.
    if (choice.IsEmpty())
        choice = m_strCurrentDatabase;
    if (choice.IsEmpty())
        choice = m_strServer;
    m_strCurrentDatabase = choice;
    CString statement;
    statement.Format("USE %s", QuoteName(choice));
    RunQuietly(statement);
}

void AMySqlConnection::UseDatabase(LPCTSTR database)
{
    UseDatabase(CString(database));
}

// 1 when created, 0 when refused. The quoting admits names such as my-db, sent as CREATE DATABASE
// `my-db`.
int AMySqlConnection::CreateDatabase(const CString& database)
{
    CString statement;
    statement.Format("CREATE DATABASE %s", QuoteName(database));
    return RunQuietly(statement);
}

int AMySqlConnection::DropDatabase(const CString& database)
{
    CString statement;
    statement.Format("DROP DATABASE %s", QuoteName(database));
    return RunQuietly(statement);
}

// Not a silent test: both the held and the executing state bring up the message before 1 is
// returned.
int AMySqlConnection::CheckBusy()
{
    const int busy = GetBusy();
    if (busy != BUSY_HELD && busy != BUSY_EXECUTING)
        return 0;
    AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_MYSQL_BUSY));
    return 1;
}

// Uses the client's own call rather than a USE statement and leaves m_strCurrentDatabase alone. 0
// is success, -1 means there is no handle.
int AMySqlConnection::SelectDatabase(const CString& database)
{
    if (!m_pClient || !m_pMySql)
        return -1;
    return m_pClient->select_db(m_pMySql, database);
}

BOOL AMySqlConnection::MakeDatabaseCurrent(const CString& database, CString& error)
{
    if (SelectDatabase(database) == 0)
        return TRUE;
    // Fetched at once, before another call on the handle can replace it. On success the caller's
    // string is left as it was.
    error = GetError();
    return FALSE;
}

CStringArray* AMySqlConnection::GetDataTypes()
{
    static const char* const kTypes[] = {
        "BIGINT",    "BLOB",       "CHAR",    "DATE",     "DATETIME", "DECIMAL",  "DOUBLE",
        "ENUM",      "FLOAT",      "INT",     "INTEGER",  "LONGBLOB", "LONGTEXT", "MEDIUMBLOB",
        "MEDIUMINT", "MEDIUMTEXT", "NUMERIC", "REAL",     "SET",      "SMALLINT", "TIME",
        "TIMESTAMP", "TINYBLOB",   "TINYINT", "TINYTEXT", "VARCHAR"};
    // Emptied first, or a second call would list every type twice. The array is a member, so the
    // caller must not delete it, and the next call refills it.
    m_dataTypes.RemoveAll();
    for (const char* type : kTypes)
        m_dataTypes.Add(type);
    return &m_dataTypes;
}

CString AMySqlConnection::QuoteName(const CString& name)
{
    // Always quoted: a name of plain letters and digits may still be a reserved word (order,
    // select) or read as a number (1e5, 123), and the server's list of either grows by version.
    CString quoted(name);
    // Inner backticks are doubled before the outer ones are added, otherwise those would be
    // doubled too: a`b becomes `a``b`.
    quoted.Replace("`", "``");
    return "`" + quoted + "`";
}

// Keeps simple names readable: orders stays as it is, while order, 1e5 and my-db come back in
// backticks. An empty name is quoted too.
CString AMySqlConnection::QuoteNameWhereNeeded(const CString& name)
{
    static const char* const kReserved[] = {"select", "from",     "where",  "order", "group",
                                            "table",  "database", "user",   "key",   "index",
                                            "limit",  "union",    "schema", "and",   "or"};
    // The first character is judged more strictly than the rest, as a leading digit could read as
    // a number. The cast is needed because isalpha is undefined for negative char values, which
    // UTF-8 bytes can be.
    bool bPlain = !name.IsEmpty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_');
    for (int i = 0; bPlain && i < name.GetLength(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        bPlain = std::isalnum(c) || c == '_' || c == '$';
    }
    // Compared without regard to case, so Order is quoted like order.
    for (const char* pszWord : kReserved)
        if (bPlain && name.CompareNoCase(pszWord) == 0)
            bPlain = false;
    return bPlain ? name : QuoteName(name);
}

// Works in one pass over the input, so the backslashes it adds are not escaped again. O'Brien
// becomes 'O\'Brien', with the outer quotes included.
CString AMySqlConnection::QuoteValue(const CString& value)
{
    CString quoted("'");
    for (int i = 0; i < value.GetLength(); ++i)
    {
        const char c = value[i];
        switch (c)
        {
        case '\'':
            quoted += "\\'";
            break;
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        // Octal 32 is 26, the Ctrl+Z character, which MySQL writes as \Z.
        case '\032':
            quoted += "\\Z";
            break;
        // The bytes of a multi-byte UTF-8 character are all 128 or above, so none can be mistaken
        // for a character handled above, and they pass through unchanged.
        default:
            quoted += c;
        }
    }
    // A zero byte cannot be inside a CString's text; nothing else needs escaping in UTF-8.
    quoted += "'";
    return quoted;
}

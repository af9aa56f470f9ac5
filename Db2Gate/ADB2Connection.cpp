// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Db2Gate: the DB2 connection over the Call Level Interface: loading CLI, the session with manual
// commit and uncommitted read, diagnostics, commit and rollback, the server's type names.
#include "ADB2Connection.h"

#include "ADB2Cursor.h"
#include "ADriverFrame.h"
#include "AEntryPointResolver.h"
#include "core/Modules.h"

#include "core/Registry.h"
#include "core/Threads.h"
#include "core/WinStyles.h"

using namespace db2cli;

namespace
{
// CLI declares its input strings as non-const, hence the cast. The pointer reaches into the
// CString itself, so that string must stay alive and unchanged until the CLI call returns; connect
// therefore passes named locals.
SQLCHAR* Text(CString* pText)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(pText->GetString()));
}
} // namespace

ADB2Connection::ADB2Connection()
{
    m_hModule = LoadClientLibrary(ClientLibraryPath());
    m_nKind = DBKIND_DB2;
    m_strEngineName = "DB2";
    SetRootKind(800);
    SetSyntaxType(27);
    SetIconId(5253);
    SetImageIndex(182);
    if (!m_hModule)
    {
        // Without a library there is nothing to look up; the load failure has been shown.
        m_bEntryPoints = FALSE;
        ADriverFrame::ShowWrongLibrary("DB2");
        return;
    }
    // From here on a failure leaves an object that exists but is not complete: IsComplete stays
    // false, connect returns 1 at once, and the destructor makes no CLI call.
    if (!PrepareDynamicFunctions(m_hModule))
    {
        ADriverFrame::ShowWrongLibrary("DB2");
        return;
    }
    const SQLRETURN result = pSQLAllocHandle(SQL_HANDLE_ENV, nullptr, &m_hEnvironment);
    if (result != SQL_SUCCESS)
        HandleError(result, nullptr, 0);
}

ADB2Connection::~ADB2Connection()
{
    // Teardown goes from the inside out: the connection handle was allocated from the environment,
    // so it goes first.
    if (m_bConnected && disconnect() != 0)
        HandleError(0, nullptr, 0);
    if (IsComplete() && m_hEnvironment)
        pSQLFreeEnv(m_hEnvironment);
    m_hEnvironment = nullptr;
    // The entry points lie inside the library, so it is unloaded only after the last call through
    // them.
    FreeClientLibrary(m_hModule);
    m_hModule = nullptr;
}

CString ADB2Connection::ClientLibraryPath()
{
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\IBM\\DB2", 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return CString();
    CString folder;
    DWORD type = 0;
    DWORD size = 0;
    // The first query passes no buffer and only learns the type and the byte count; the value
    // itself is read by a second query into a buffer of that size.
    if (RegQueryValueEx(hKey, "DB2 Path Name", nullptr, &type, nullptr, &size) == ERROR_SUCCESS && size > 0 &&
        (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_LINK || type == REG_MULTI_SZ))
    {
        LPTSTR buffer = folder.GetBuffer(static_cast<int>(size));
        // A failed second read turns the buffer into an empty text, so the function ends with an
        // empty path, just as for a missing key.
        if (RegQueryValueEx(hKey, "DB2 Path Name", nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size) !=
            ERROR_SUCCESS)
            buffer[0] = 0;
        folder.ReleaseBuffer();
    }
    RegCloseKey(hKey);
    if (folder.IsEmpty())
        return CString();
    CString path;
    // A folder of /opt/db2 gives /opt/db2/lib/libdb2.so.
    path.Format("%s/lib/libdb2.so", folder);
    return path;
}

int ADB2Connection::PrepareDynamicFunctions(HMODULE hModule)
{
    AEntryPointResolver resolver(hModule);
    resolver.Resolve("SQLAllocHandle", pSQLAllocHandle);
    resolver.Resolve("SQLSetConnectAttr", pSQLSetConnectAttr);
    resolver.Resolve("SQLFreeConnect", pSQLFreeConnect);
    resolver.Resolve("SQLConnect", pSQLConnect);
    resolver.Resolve("SQLDisconnect", pSQLDisconnect);
    resolver.Resolve("SQLError", pSQLError);
    resolver.Resolve("SQLGetTypeInfo", pSQLGetTypeInfo);
    resolver.Resolve("SQLBindCol", pSQLBindCol);
    resolver.Resolve("SQLFetch", pSQLFetch);
    resolver.Resolve("SQLFreeHandle", pSQLFreeHandle);
    resolver.Resolve("SQLFreeEnv", pSQLFreeEnv);
    resolver.Resolve("SQLAllocStmt", pSQLAllocStmt);
    resolver.Resolve("SQLFreeStmt", pSQLFreeStmt);
    resolver.Resolve("SQLExecDirect", pSQLExecDirect);
    resolver.Resolve("SQLRowCount", pSQLRowCount);
    resolver.Resolve("SQLNumResultCols", pSQLNumResultCols);
    resolver.Resolve("SQLDescribeCol", pSQLDescribeCol);
    resolver.Resolve("SQLPrepare", pSQLPrepare);
    if (!resolver.IsComplete())
    {
        m_bEntryPoints = FALSE;
        return 0;
    }
    m_bEntryPoints = TRUE;
    // Looked up outside the resolver because it is optional: a client without it still counts as
    // complete, and ADB2Cursor::cancelQuery tests the pointer before calling.
    pSQLCancel = reinterpret_cast<db2cli::SQLCancel_t>(::GetProcAddress(hModule, "SQLCancel"));
    return 1;
}

int ADB2Connection::connect(CString* pHost, CString* pDatabase, CString* pUser, CString* pPassword)
{
    // A second connect on a live session is refused without touching it; disconnect must come
    // first.
    if (!IsComplete() || m_bConnected)
        return 1;
    // A null pointer counts as an empty text.
    CString host = pHost ? *pHost : CString();
    CString user = pUser ? *pUser : CString();
    CString password = pPassword ? *pPassword : CString();
    CString database = pDatabase ? *pDatabase : CString();
    // CLI takes blanks for "no alias"; the caller's string shows what was used.
    if (database.IsEmpty())
    {
        database = CString(' ', 8);
        if (pDatabase)
            *pDatabase = database;
    }

    if (pSQLAllocHandle(SQL_HANDLE_DBC, m_hEnvironment, &m_hConnection) != SQL_SUCCESS)
    {
        HandleError(0, nullptr, 0);
        m_hConnection = nullptr;
        return 1;
    }
    // Both attributes are set before SQLConnect, so the session has them from its first statement.
    // CLI starts with autocommit on; without the first call each statement would commit itself and
    // Rollback would have nothing to undo. The values are integers passed in the pointer argument,
    // so the length given with them has no meaning.
    if (pSQLSetConnectAttr(m_hConnection, SQL_ATTR_AUTOCOMMIT,
                           reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), SQL_NTS) != SQL_SUCCESS ||
        pSQLSetConnectAttr(m_hConnection, SQL_ATTR_TXN_ISOLATION,
                           reinterpret_cast<SQLPOINTER>(SQL_TXN_READ_UNCOMMITTED), SQL_NTS) != SQL_SUCCESS)
    {
        // The diagnostic belongs to the handle: read it before the handle goes.
        HandleError(0, nullptr, 0);
        pSQLFreeConnect(m_hConnection);
        m_hConnection = nullptr;
        return 1;
    }
    if (pSQLConnect(m_hConnection, Text(&database), SQL_NTS, Text(&user), SQL_NTS, Text(&password),
                    SQL_NTS) != SQL_SUCCESS)
    {
        HandleError(0, nullptr, 0);
        pSQLDisconnect(m_hConnection);
        pSQLFreeConnect(m_hConnection);
        m_hConnection = nullptr;
        return 1;
    }
    // The login is kept only once the session stands; clone builds its own connect from these
    // fields. The server name takes the database alias, not the host.
    m_strUserName = user;
    m_strPassword = password;
    m_strDatabase = database;
    m_strHost = host;
    m_strUser = user;
    m_strServer = database;
    m_strThird.Empty();
    m_bConnected = 1;
    return 0;
}

int ADB2Connection::disconnect()
{
    if (!m_bConnected)
        return 1;
    if (m_hConnection)
    {
        pSQLDisconnect(m_hConnection);
        pSQLFreeConnect(m_hConnection);
        m_hConnection = nullptr;
    }
    // The login fields stay as they are, so clone can still use them after a disconnect.
    m_bConnected = 0;
    return 0;
}

void ADB2Connection::HandleError(SQLRETURN, SQLHANDLE hStatement, int bShow)
{
    SQLCHAR state[6] = {};
    SQLCHAR message[300] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // SQLError reports on the innermost handle that is not null: the statement if given, else the
    // connection, else the environment. It also takes the record away, so a second call for the
    // same failure does not find it again.
    if (pSQLError)
        pSQLError(m_hEnvironment, m_hConnection, hStatement, state, &native, message, sizeof(message),
                  &length);
    // State 42704 with native code -204 gives "ERROR(42704, -204):" followed by the message and
    // the thread id.
    if (native != 0)
        m_strError.Format("ERROR(%s, %ld):%s, threadid=%u\n", reinterpret_cast<char*>(state),
                          static_cast<long>(native), reinterpret_cast<char*>(message),
                          static_cast<unsigned>(::GetCurrentThreadId()));
    else
        m_strError = "No Error";
    m_nNativeError = native;
    if (bShow)
        display_error();
}

void ADB2Connection::display_error()
{
    if (!m_strError.IsEmpty())
        ADriverFrame::ShowError(m_strError, "Error Found");
}

int ADB2Connection::Commit()
{
    CString statement("commit");
    // The last argument is the show-errors flag: with 0 a failed commit opens no box, and the
    // caller learns of it from the returned 0.
    ADB2Cursor cursor(this, &statement, 0);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return 0;
    }
    cursor.close();
    return 1;
}

int ADB2Connection::Rollback()
{
    CString statement("rollback");
    // Unlike Commit, the cursor shows its errors. When execute has already shown the failure, the
    // display_error call below adds no second box.
    ADB2Cursor cursor(this, &statement, 1);
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return 0;
    }
    cursor.close();
    return 1;
}

AConnection* ADB2Connection::clone(AConnection* pSource)
{
    ADB2Connection* source = static_cast<ADB2Connection*>(pSource);
    if (!source)
        return nullptr;
    ADB2Connection* copy = new ADB2Connection();
    CString database = source->m_strDatabase;
    // A session without an alias holds 8 blanks; trimmed to empty, they are filled in again by
    // connect. The local copy also keeps connect from writing into the source.
    database.Trim();
    copy->connect(&source->m_strHost, &database, &source->m_strUserName, &source->m_strPassword);
    return copy;
}

CStringArray& ADB2Connection::GetDataTypes()
{
    // The array is shared by the whole library, so the next call, on any connection, replaces its
    // content; a caller that needs the names longer must copy them.
    CStringArray& names = ADriverFrame::TypeNames();
    names.RemoveAll();
    if (!m_bConnected)
    {
        for (LPCTSTR name :
             {"CHAR", "DATE", "INTEGER", "LONG", "LONG RAW", "NUMBER", "RAW", "ROWID", "VARCHAR2"})
            names.Add(name);
        return names;
    }
    ReadTypeNames(names);
    return names;
}

void ADB2Connection::ReadTypeNames(CStringArray& names)
{
    // The type list is read on a statement of its own in the session as it stands: switching
    // to autocommit for it would commit the user's pending work.
    SQLHANDLE statement = nullptr;
    if (pSQLAllocHandle(SQL_HANDLE_STMT, m_hConnection, &statement) != SQL_SUCCESS)
    {
        HandleError(0, nullptr, 0);
        return;
    }
    // Room for a name of 128 bytes and its terminator. Each fetch overwrites this one buffer, so
    // the loop copies the name out before the next.
    char name[129] = {};
    SQLLEN length = 0;
    if (pSQLGetTypeInfo(statement, SQL_ALL_TYPES) == SQL_SUCCESS &&
        pSQLBindCol(statement, 1, SQL_C_CHAR, name, sizeof(name), &length) == SQL_SUCCESS)
    {
        while (pSQLFetch(statement) == SQL_SUCCESS)
        {
            CString text;
            text.Format("%s", name);
            names.Add(text);
        }
    }
    else
        HandleError(0, statement, 0);
    // Freed only after HandleError has read its diagnostic. This also ends the binding to the
    // local buffers, which vanish on return.
    pSQLFreeHandle(SQL_HANDLE_STMT, statement);
}

BOOL ADB2Connection::BreakOffStatement(ACursor* pCursor)
{
    // A null cursor or one of another class gives null here, and nothing is cancelled.
    if (auto* pOwn = dynamic_cast<ADB2Cursor*>(pCursor))
        pOwn->cancelQuery();
    return TRUE;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer, SQLite wrapper kit: opening a database file and running statements over the
// SQLite 3 C interface.
#include "Kernel/CppSQLiteDB.h"

#include "Kernel/CppSQLiteException.h"

#include <sqlite3.h>

namespace
{
// Another cursor (the word-completion worker) may hold the file for a moment.
const int kBusyTimeoutMs = 5000;
} // namespace

CppSQLiteDB::~CppSQLiteDB()
{
    close();
}

void CppSQLiteDB::Throw(int nCode) const
{
    throw CppSQLiteException(nCode, CString(m_pDB ? sqlite3_errmsg(m_pDB) : sqlite3_errstr(nCode)));
}

void CppSQLiteDB::open(const CString& strPath)
{
    close();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(strPath, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
    {
        CString message(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw CppSQLiteException(rc, message);
    }
    m_pDB = db;
    sqlite3_busy_timeout(m_pDB, kBusyTimeoutMs);
}

void CppSQLiteDB::close()
{
    if (m_pDB)
        sqlite3_close_v2(m_pDB);
    m_pDB = nullptr;
}

int CppSQLiteDB::execDML(const CString& strSQL)
{
    if (!m_pDB)
        Throw(SQLITE_MISUSE);
    char* error = nullptr;
    const int rc = sqlite3_exec(m_pDB, strSQL, nullptr, nullptr, &error);
    if (rc != SQLITE_OK)
    {
        CString message(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw CppSQLiteException(rc, message);
    }
    return sqlite3_changes(m_pDB);
}

CppSQLiteQuery CppSQLiteDB::execQuery(const CString& strSQL)
{
    return execQuery(strSQL, {});
}

CppSQLiteQuery CppSQLiteDB::execQuery(const CString& strSQL, const std::vector<CString>& values)
{
    if (!m_pDB)
        Throw(SQLITE_MISUSE);
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(m_pDB, strSQL, -1, &statement, nullptr);
    if (rc != SQLITE_OK)
        Throw(rc);
    if (!statement) // an empty text or only a comment
        return CppSQLiteQuery();
    CppSQLiteQuery query(statement, true);
    query.rerun(values);
    return query;
}

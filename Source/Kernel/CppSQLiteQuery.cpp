// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer, SQLite wrapper kit: stepping a compiled statement and reading its fields
// over the SQLite 3 C interface.
#include "Kernel/CppSQLiteQuery.h"

#include "Kernel/CppSQLiteException.h"

#include <sqlite3.h>
#include <utility>

// Steps one prepared SQLite statement and reads the row it stands on. The constructor only takes
// the handle over; rerun binds texts and makes the first step, and nextRow makes the later ones.
// Both keep m_bEof in step with SQLite's answer, and the value readers check that flag first, so
// they touch the statement only while a row is current. Whichever object holds m_pStatement
// finalizes it, once.
CppSQLiteQuery::CppSQLiteQuery(sqlite3_stmt* pStatement, bool bEof) : m_pStatement(pStatement), m_bEof(bEof)
{
}

// The source is left without a statement and at its end, so its destructor has nothing to
// finalize.
CppSQLiteQuery::CppSQLiteQuery(CppSQLiteQuery&& other) noexcept
    : m_pStatement(std::exchange(other.m_pStatement, nullptr)), m_bEof(std::exchange(other.m_bEof, true))
{
}

CppSQLiteQuery& CppSQLiteQuery::operator=(CppSQLiteQuery&& other) noexcept
{
    if (this != &other)
    {
        // The statement held so far is finalized first; overwriting the pointer would leak it.
        finalize();
        m_pStatement = std::exchange(other.m_pStatement, nullptr);
        m_bEof = std::exchange(other.m_bEof, true);
    }
    return *this;
}

CppSQLiteQuery::~CppSQLiteQuery()
{
    finalize();
}

int CppSQLiteQuery::numFields() const
{
    return m_pStatement ? sqlite3_column_count(m_pStatement) : 0;
}

CString CppSQLiteQuery::fieldName(int nField) const
{
    if (nField < 0 || nField >= numFields())
        return CString();
    return CString(sqlite3_column_name(m_pStatement, nField));
}

const char* CppSQLiteQuery::fieldValue(int nField) const
{
    if (m_bEof || nField < 0 || nField >= numFields())
        return nullptr;
    // The text belongs to SQLite and lasts only until the statement is stepped, reset or
    // finalized, so a caller must copy what it keeps. SQL NULL arrives as a null pointer and
    // becomes "", which leaves a null result to mean "no such field or no row".
    const char* value = reinterpret_cast<const char*>(sqlite3_column_text(m_pStatement, nField));
    return value ? value : "";
}

bool CppSQLiteQuery::fieldIsNull(int nField) const
{
    if (m_bEof || nField < 0 || nField >= numFields())
        return true;
    return sqlite3_column_type(m_pStatement, nField) == SQLITE_NULL;
}

int CppSQLiteQuery::fieldLength(int nField) const
{
    if (m_bEof || nField < 0 || nField >= numFields())
        return 0;
    return sqlite3_column_bytes(m_pStatement, nField);
}

void CppSQLiteQuery::nextRow()
{
    if (m_bEof || !m_pStatement)
        return;
    const int rc = sqlite3_step(m_pStatement);
    if (rc == SQLITE_ROW)
        return;
    // Set before the throw, so that after an error the query counts as ended and a further call
    // does not step it again.
    m_bEof = true;
    if (rc != SQLITE_DONE)
    {
        sqlite3* db = sqlite3_db_handle(m_pStatement);
        throw CppSQLiteException(rc, CString(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    }
}

void CppSQLiteQuery::rerun(const std::vector<CString>& values)
{
    m_bEof = true;
    if (!m_pStatement)
        return;
    sqlite3* db = sqlite3_db_handle(m_pStatement);
    // SQLite accepts new bindings only on a reset statement. A reset keeps the old bindings, so
    // they are cleared too: with three placeholders and two texts the third is NULL, not the value
    // of the previous run.
    sqlite3_reset(m_pStatement);
    sqlite3_clear_bindings(m_pStatement);
    const int nParams = sqlite3_bind_parameter_count(m_pStatement);
    for (int i = 0; i < nParams && i < static_cast<int>(values.size()); ++i)
    {
        const CString& value = values[static_cast<size_t>(i)];
        // SQLite numbers placeholders from 1, hence i + 1. SQLITE_TRANSIENT makes it copy the
        // text, so values may go away after the call.
        const int rc = sqlite3_bind_text(m_pStatement, i + 1, value, value.GetLength(), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK)
            throw CppSQLiteException(rc, CString(sqlite3_errmsg(db)));
    }
    const int rc = sqlite3_step(m_pStatement);
    if (rc == SQLITE_ROW)
    {
        m_bEof = false;
        return;
    }
    if (rc != SQLITE_DONE)
    {
        // The message is copied before the reset, which could change the connection's error text.
        CString message(sqlite3_errmsg(db));
        // The failed run is undone here, so that the statement holds no lock meanwhile.
        sqlite3_reset(m_pStatement);
        throw CppSQLiteException(rc, message);
    }
}

void CppSQLiteQuery::finalize()
{
    if (m_pStatement)
        sqlite3_finalize(m_pStatement);
    m_pStatement = nullptr;
    m_bEof = true;
}

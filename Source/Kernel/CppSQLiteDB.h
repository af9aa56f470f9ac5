// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer, SQLite wrapper kit: one open SQLite 3 database file. Opens, runs statements
// without result (execDML) and compiles queries (execQuery); SQLite errors are thrown as
// CppSQLiteException. Used by the local SQLite engine, one object per cursor.
#pragma once

#include "Kernel/CppSQLiteQuery.h"

#include "core/CString.h"

#include <vector>

struct sqlite3;

class CppSQLiteDB
{
public:
    CppSQLiteDB() = default;
    ~CppSQLiteDB();

    // Opens (and creates when missing) the database file; its folder must exist. Throws.
    void open(const CString& strPath);
    void close();
    bool isOpen() const { return m_pDB != nullptr; }
    // Runs every statement of the text; returns the rows the last one changed. Throws.
    int execDML(const CString& strSQL);
    // Compiles the first statement of the text and steps it to its first row. Throws.
    CppSQLiteQuery execQuery(const CString& strSQL);
    // The same with the texts bound to the statement's placeholders in order (a value never
    // becomes part of the statement). Throws.
    CppSQLiteQuery execQuery(const CString& strSQL, const std::vector<CString>& values);

    CppSQLiteDB(const CppSQLiteDB&) = delete;
    CppSQLiteDB& operator=(const CppSQLiteDB&) = delete;

private:
    [[noreturn]] void Throw(int nCode) const;

    sqlite3* m_pDB = nullptr; // owned
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer, SQLite wrapper kit: a compiled statement stepped row by row. Made by
// CppSQLiteDB::execQuery positioned on its first row (or at its end); read by ASQLEngineCursor.
#pragma once

#include "core/CString.h"

#include <vector>

struct sqlite3_stmt;

class CppSQLiteQuery
{
public:
    CppSQLiteQuery() = default; // an empty query: no fields, at its end
    explicit CppSQLiteQuery(sqlite3_stmt* pStatement, bool bEof);
    CppSQLiteQuery(CppSQLiteQuery&& other) noexcept;
    CppSQLiteQuery& operator=(CppSQLiteQuery&& other) noexcept;
    ~CppSQLiteQuery();

    int numFields() const;
    // The name of field nField (from 0); empty outside the fields.
    CString fieldName(int nField) const;
    // The current row's value of a field as text and its length in bytes; null outside the
    // fields or at the end.
    const char* fieldValue(int nField) const;
    // Whether the current row's value of a field is SQL NULL (true outside the fields).
    bool fieldIsNull(int nField) const;
    int fieldLength(int nField) const;
    bool eof() const { return m_bEof; }
    // Steps to the next row; at the end it stays there (never restarts the statement). Throws
    // CppSQLiteException on an SQLite error.
    void nextRow();
    // Runs the compiled statement again from its start, with the texts bound to its placeholders
    // in order (placeholders past the texts are NULL), and steps it to its first row. Throws
    // CppSQLiteException on an SQLite error; the statement stays usable for the next run.
    void rerun(const std::vector<CString>& values);
    bool isCompiled() const { return m_pStatement != nullptr; }
    void finalize();

    CppSQLiteQuery(const CppSQLiteQuery&) = delete;
    CppSQLiteQuery& operator=(const CppSQLiteQuery&) = delete;

private:
    sqlite3_stmt* m_pStatement = nullptr; // owned; finalized by finalize() or the destructor
    bool m_bEof = true;                   // past the last row
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: ASQLEngineCursor, one statement on a local SQLite database of an
// ASQLEngineConnection. Each cursor opens the database file itself (a worker and the editor
// each have their own handle; SQLite's file locks keep them apart). SQLite errors reach the user
// only as an output-bar line "%i:%s", and only with the show-errors flag.
#pragma once

#include "Connection/ACursor.h"
#include "Kernel/CppSQLiteDB.h"

#include <memory>
#include <vector>

class ASQLEngineCursor final : public ACursor
{
public:
    ASQLEngineCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    ~ASQLEngineCursor();

    // Opens the connection's database file and takes the statement; a file that does not open
    // leaves status 0 and shows nothing.
    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    // Makes the (empty) query object and keeps the statement text, forgetting the placeholders
    // and result buffers of the last statement; 1 when a query object exists. The database file
    // stays open, so a cursor kept for repeated lookups opens it once.
    int open(AConnection* pConnection, CString* pStatement) override;
    // The next "?" placeholder takes the caller's text (read at execute); 0.
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    // Deletes the query object; 1.
    int close() override;
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    int countFields(AConnection* pConnection) override;
    // Field name (from 0); type 0 and size -1.
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    // Compiles the statement with the bound texts and steps to its first row; 0, or 1 after an
    // SQLite error.
    int execute(int bDescribeOnly) override;
    // 0 when a row was written into the buffers ("(null)" for NULL), 1 when there is none.
    int fetch() override;
    void display_error() override;
    int GetStatus() override;

    // "%i:%s" (code, message) of the last SQLite error of this cursor; empty before any.
    const CString& GetLastError() const { return m_strLastError; }
    // Runs statements without result (CREATE, INSERT, BEGIN TRANSACTION ...); 0, or 1 after an
    // SQLite error.
    int ExecDML(const CString& strStatement);
    // Runs the cursor's statement (one "?" placeholder) with the text bound to it: compiled at
    // the first call and run again for every later one. 0, or 1 after an SQLite error.
    int ExecuteBound(const CString& strValue);

private:
    void ReportError(int nCode, const CString& message);

    int m_nStatus = 0; // 1 when the database opened and the statement was taken
    int m_bShowErrors = 0;
    std::vector<ReceiveBuffer> m_buffers; // in registration order, at most 10,000
    std::vector<CString*> m_binds;        // the placeholders' texts, owned by the caller
    int m_bFirstRow = 1;                  // the query stands on a row not yet fetched
    CppSQLiteDB m_db;
    std::unique_ptr<CppSQLiteQuery> m_pQuery; // null when there is none
    CString m_strStatement;
    CString m_strLastError;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AMSSQLCursor, one statement batch run on an AMSSQLConnection through
// DB-Library. The first result set of a batch is read (NextResult moves on to the next one); the
// rows of its COMPUTE clauses arrive as compute rows, whose values GetObjectArray holds.
#pragma once

#include "Connection/ACursor.h"

#include "core/CStringArray.h"

#include <vector>

class AMSSQLConnection;

class AMSSQLCursor : public ACursor
{
public:
    static constexpr int kMaxBuffers = 10000;

    AMSSQLCursor();
    // Single-row: the statement is sent as "SET ROWCOUNT 1 <statement>".
    AMSSQLCursor(AConnection* pConnection, CString* pStatement, int bShowErrors, int bSingleRow = 0);
    ~AMSSQLCursor() override;

    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    int open(AConnection* pConnection, CString* pStatement) override;
    // 1 closed (unread rows discarded, the batch cancelled); 0 without a connected session.
    int close() override;
    // SQL Server statements take no placeholders: 1.
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    // 0 registered; 1 while the connection executes (busy message) or beyond buffer 10,000.
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    // Executes first when the statement has not run yet.
    int countFields(AConnection* pConnection) override;
    // Name, DB-Library type code and maximum length (dbcollen) of column nColumn (from 0).
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    // 0 run; the statement runs once per Instantiate (later calls return 0 and send nothing).
    int execute(int bDescribeOnly) override;
    // 0 for a row (regular or compute), 1 at the end.
    int fetch() override;
    int fetchInto(std::vector<CString>& row) override;
    // After execute: passes over the rest of the current result set and makes the batch's next
    // result set current (its columns count and fetch reads its rows): 0 when there is one, 1 at
    // the end of the batch or on an error. A batch "INSERT ... SELECT SCOPE_IDENTITY()" reads the
    // new row's identity this way, in the scope of the insert.
    int NextResult();
    void display_error() override;
    int GetStatus() override;
    CString* GetErrorCode() override;
    CString* GetErrorText() override;

    // Puts each table's IDENTITYCOL in front of the select list (named "<table>?IDENTITYCOL") and
    // spells out the first "*"; 1 when the rewritten SELECT ran, else 0 with the statement as it
    // was. A SELECT ... INTO is never run for this test.
    int AddRowIdentity(AConnection* pConnection, CString* pOut, CString* pIn, int* pTableCount) override;
    CStringArray* GetObjectArray() { return &m_computeValues; }
    int IsComputeRow() const { return m_bComputeRow; }
    int GetComputeId() const { return m_nComputeId; }
    int HasCompute() const { return m_bHasCompute; }
    void cancelQuery() {}
    void SetSingleRow(int b) { m_bSingleRow = b; }

private:
    // The value of a column as DB-Library renders it in characters; "NULL" for a null value.
    CString ValueText(int nType, const unsigned char* pData, int nLength) const;
    // The same rendered into m_converted: its characters and their number, -1 when the
    // conversion failed (no characters).
    int ConvertValue(int nType, const unsigned char* pData, int nLength, const char*& pszText);
    // The types of the current result's columns, read once per result (m_columnTypes).
    void ReadColumnTypes();
    // fetch, with the row's values written into *pRow (null: into the buffers).
    int FetchValues(std::vector<CString>* pRow);

    AMSSQLConnection* m_pConnection = nullptr;
    CString m_strErrorText;
    CString m_strErrorCode;
    CString* m_pStatement = nullptr;
    std::vector<ReceiveBuffer> m_buffers;
    std::vector<unsigned char> m_converted; // the last value rendered, its room kept from row to row
    std::vector<int> m_columnTypes;         // the current result's column types, by column from 0
    CStringArray m_computeValues;
    int m_nColumns = 0;
    int m_nComputes = 0;
    int m_nComputeId = 0;
    int m_bHasCompute = 0;
    int m_bComputeRow = 0;
    int m_bShowErrors = 0;
    int m_bSingleRow = 0;
    int m_nStatus = 0;
    int m_bExecuted = 0;
};

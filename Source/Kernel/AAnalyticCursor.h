// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AAnalyticCursor, one statement on an AAnalyticConnection through the Sand
// library. The statement runs on the server when the cursor is built (open sends it); execute
// only reads the description of the result columns; each fetch reads one row into SQLDA buffers
// the cursor allocates per type and writes every value as text (at most 128 characters) into
// the caller's buffers; close ends the server's query. AArchiverCursor derives from it.
#pragma once

#include "Connection/ACursor.h"

#include "Sand/EngApi.h"

#include <vector>

class AAnalyticConnection;

class AAnalyticCursor : public ACursor
{
public:
    enum : int
    {
        kMaxColumns = 4096,
        kMaxValueLength = 128,
    };

    // Status 1, no connection.
    AAnalyticCursor();
    // Instantiate: the statement is sent at once.
    AAnalyticCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // Ends a query that is still open, without any message.
    ~AAnalyticCursor() override;

    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    // Sends the statement: 1 sent; 0 when it failed (its box shown with the show-errors flag) or
    // when this cursor's query is still open.
    int open(AConnection* pConnection, CString* pStatement) override;
    // Ends the open query (QEND) and forgets the column table: 1; 0 when none was open.
    int close() override;
    // Placeholders are not supported: 1.
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    // Registers the caller's buffer for the next result column: 0.
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    // The column count the server reported for the statement.
    int countFields(AConnection* pConnection) override;
    // Name, SQL type and buffer size of column nColumn (from 0), after execute (run here when
    // not done yet); the outputs stay unchanged for an index out of range.
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    // Reads the description of the result columns: 0; 1 when the statement failed or the
    // description could not be read. A statement without result reads nothing: 0.
    int execute(int bDescribeOnly) override;
    // One row into the registered buffers: 0; 1 at the end of the rows or after an error.
    int fetch() override;
    // The error box of the last call (only with the show-errors flag).
    void display_error() override;
    int GetStatus() override;
    // An empty text; storage of the class.
    CString* GetErrorCode() override;
    // "%s\n[%s] %s\n" of the last call; storage of the class kept per thread.
    CString* GetErrorText() override;

    int get_error_code() const { return 0; }
    // What the command returned: the library's query number (100 or more), 0 without a result.
    int GetQueryNumber() const { return m_nQuery; }
    int GetRowCount() const { return m_nRows; }

    // The buffer size a column of the type and length takes in a fetched row (0: not read).
    static int BufferSize(int nType, int nLength);
    // The text of one fetched value (without the NULL case): at most 128 characters.
    static CString ValueText(int nType, int nLength, int nBufferSize, const void* pData);

private:
    struct Column
    {
        int nType = 0;
        int nLength = 0;
        int nBufferSize = 0;
    };

    bool ReadDescription();
    void ResetContext();

    int m_bShowErrors = 0;
    AAnalyticConnection* m_pConnection = nullptr; // not owned
    ENGAPICA m_context{};
    int m_nQuery = 0;
    int m_nColumns = 0;
    int m_nParameters = 0;
    int m_nRows = 0;
    std::vector<Column> m_columnTable;
    std::vector<CString> m_columnNames;
    int m_bExecuted = 0;
    int m_bQueryOpen = 0;
    int m_nStatus = 1;
    CString m_strStatement;
    std::vector<ReceiveBuffer> m_buffers; // registered by describeSelect, owned by the caller
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NorqGate: ANORQCursor, one statement on an ANORQConnection: an ODBC statement handle, prepared
// and run at execute, every result column bound as text and copied into the caller's registered
// buffers at each fetch. Exported whole; a stack object of its caller, re-usable through
// Instantiate.
#pragma once

#include "ADriverExport.h"
#include "AResultBufferTable.h"
#include "AResultColumns.h"

#include "Connection/ACursor.h"

class ANORQConnection;
class CStringArray;

class TARVIK_DRIVER_EXPORT ANORQCursor : public ACursor
{
public:
    ANORQCursor();
    ANORQCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // Closes a cursor that is still open.
    ~ANORQCursor();

    // Closes what the cursor still holds and opens the new statement on the connection.
    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    // Allocates the statement handle and clears the buffer table. 1, or 0 when already open or
    // without a connection; GetStatus tells whether the handle was allocated.
    int open(AConnection* pConnection, CString* pStatement) override;
    // Drops the statement and its column bindings: 1 done, 0 when there was nothing to close.
    int close() override;
    // Not supported: binds nothing, returns 1.
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    // Registers the buffer of the next result column; 0, or 1 when 2047 are registered.
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    // The result's column count; runs the statement first when it has not run.
    int countFields(AConnection* pConnection) override;
    // Name and type (1, text: every column is fetched as text) of result column nColumn (from
    // 0); the size is left as it is.
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    // Prepares and runs the statement once, then binds its result columns: 0 success (also a
    // change that matched no rows), 1 failure.
    int execute(int bDescribeOnly) override;
    // 0 a row (the buffers hold it as text, at most 4096 characters, cut to their size at a
    // whole character; NULL as an empty text), 100 end of rows, another ODBC code on an error.
    int fetch() override;
    // The statement's first diagnostic in a box, when the cursor shows errors.
    void display_error() override;
    int GetStatus() override;
    // "%ld" of get_error_code, in the library's one string.
    CString* GetErrorCode() override;
    // The statement's diagnostic message (the last one read when there is none now), in the
    // library's one string.
    CString* GetErrorText() override;

    // Native code of the statement's first diagnostic; keeps its message as the error text.
    long get_error_code();
    // Cancels the running statement.
    void cancelQuery();
    long GetCount() const { return 0; }
    CStringArray* GetObjectArray() { return m_pObjectArray; }

private:
    int GetColumnInformation();
    // Reads the statement's first diagnostic without taking it off the statement.
    long ReadDiagnostic(CString* pMessage);

    ANORQConnection* m_pConnection = nullptr; // not owned
    void* m_hStatement = nullptr;             // SQLHSTMT
    CString m_strStatement;
    CString m_strError;
    int m_bPrepared = 0;
    int m_nExecuteResult = 0; // what the one execution answered; later calls answer the same
    short m_nCols = 0;
    AResultColumns m_columns; // one record per result column, each bound as text
    int m_bOpen = 0;
    int m_nStatus = 1;
    int m_bShowErrors = 0;
    CStringArray* m_pObjectArray = nullptr; // never filled
    AResultBufferTable m_buffers;
};

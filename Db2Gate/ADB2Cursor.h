// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Db2Gate: ADB2Cursor, one statement on an ADB2Connection: a CLI statement handle, run at execute
// with SQLExecDirect, its result columns described and bound, each fetched row written as text
// into the caller's registered buffers. Exported whole; a stack object of its caller.
#pragma once

#include "ADB2Client.h"
#include "ADriverExport.h"
#include "AResultBufferTable.h"
#include "AResultColumns.h"

#include "Connection/ACursor.h"

class ADB2Connection;
class CStringArray;

class TARVIK_DRIVER_EXPORT ADB2Cursor : public ACursor
{
public:
    ADB2Cursor();
    ADB2Cursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // Closes a cursor that is still open; shows the error when that fails.
    ~ADB2Cursor();

    // Closes what the cursor still holds, then opens the new statement.
    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    // Allocates the statement handle: 1 done, 0 when already open or the handle was refused.
    // On an open cursor it only makes the statement (the text given here) runnable again: rows
    // still pending and the column records of the last run are released.
    int open(AConnection* pConnection, CString* pStatement) override;
    // Frees the column records and drops the statement: 1 done, 0 when not open or refused.
    int close() override;
    // Not supported: binds nothing, returns 1.
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    // Registers the buffer of the next result column; 0, or 1 when 2047 are registered.
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    // The result's column count; runs the statement first when it has not run.
    int countFields(AConnection* pConnection) override;
    // Name, bind type and column size of result column nColumn (from 0); nothing for a column
    // the result does not have.
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    // Runs the statement once: 0 success (also a change that matched no rows, or a statement
    // that ran with a warning), 1 failure.
    int execute(int bDescribeOnly) override;
    // 0 a row (the buffers hold it as text, cut to their size at a whole character; NULL as an
    // empty text), also one read with a warning; 100 end of rows; any other value the CLI's
    // error code.
    int fetch() override;
    // The connection's diagnostic of this statement, shown when the cursor shows errors.
    void display_error() override;
    int GetStatus() override;
    // "%ld" of the connection's last native error, in the library's one string.
    CString* GetErrorCode() override;
    // The connection's error text.
    CString* GetErrorText() override;

    // Rows the statement changed, as CLI counted them.
    long GetCount() const { return m_nRowCount; }
    long get_error_code();
    // Breaks off the statement running on the cursor (SQLCancel); callable from another thread
    // while one waits in the statement. Nothing without a statement or without the function.
    void cancelQuery();
    // Prepares and describes the statement without running it: 0 when the server accepts it,
    // 1 after the error was recorded in the connection (and shown with the show-errors flag).
    // The statement is left prepared, not executed.
    int Prepare();

private:
    // Builds the records of the executed statement; returns their count (0 after a failure).
    int GetColumnInformation();
    // Unbinds the statement's columns and frees their records.
    void ReleaseColumns();
    // Describes the statement's result columns into records and binds each to a text buffer
    // of its own; false (after display_error, with no records) when CLI refused a step.
    bool PrepareColResult(db2cli::SQLHANDLE hStatement, AResultColumns& records);
    void GetColValueResult(db2cli::SQLHANDLE hStatement, CStringArray* pOut, int nColumn);

    ADB2Connection* m_pConnection = nullptr; // not owned
    db2cli::SQLHANDLE m_hStatement = nullptr;
    long m_nRowCount = 0;
    AResultColumns m_columns; // the records of the executed statement; owns their buffers
    int m_bOpen = 0;
    int m_nStatus = 1;
    int m_bExecuted = 0;
    int m_bShowErrors = 0;
    // The failure of the last call (open, execute, fetch) has been shown: a caller's display_error
    // after the cursor's own report shows nothing again (the diagnostics would read "No Error").
    int m_bErrorShown = 0;
    CString m_strStatement;
    AResultBufferTable m_buffers;
};

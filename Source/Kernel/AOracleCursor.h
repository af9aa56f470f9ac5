// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AOracleCursor, one statement on an AOracleConnection through the OCI 8 entry
// points the connection resolved. Values arrive as text: each column is defined as a
// zero-terminated string in an area of the cursor and stored into the caller's buffer after each
// fetch; LONG columns can come piece by piece (SetLongColumns), BLOB columns are defined through
// the cursor's LOB locator and leave their buffer empty. Used by every Oracle caller, almost
// always as a local object, by one thread (cancelQuery excepted).
#pragma once

#include "Connection/ACursor.h"

#include <memory>
#include <string>
#include <vector>

class AOracleConnection;
struct OCIStmt;
struct OCIError;
struct OCIDefine;
struct OCIBind;
struct OCILobLocator;

class AOracleCursor final : public ACursor
{
public:
    // Instantiate with the arguments: prepares the statement (a failure is shown or traced).
    AOracleCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // No connection, nothing open, status 1: a tool object for KillSession.
    AOracleCursor();
    // Closes a statement that is still open.
    ~AOracleCursor();

    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    // Allocates the statement and error handles and prepares the text; the prepare status (0
    // done). -3 when a statement is already open.
    int open(AConnection* pConnection, CString* pStatement) override;
    // Sets the connection's busy state to 0 (always); frees the handles: 1, or -4 when not open.
    int close() override;
    // Binds the caller's text to the next placeholder as input and output, with room for its
    // length at this call (an output placeholder needs a buffer made with its full size, callers
    // use 4096 blanks); execute stores what the server returned back into it. 0 bound.
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    // Defines the next result column into the caller's buffer: at most 3998 bytes of text, and
    // never more than the buffer's length at this call. 1 when busy (message 316) or refused.
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    // The number of select-list columns, 0 after a failure.
    int countFields(AConnection* pConnection) override;
    // Name and Oracle type code of column nColumn (from 1); untouched after a failure.
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    // Runs the statement (with the flag: describes it only); 0 done, 1 after a failure (nothing
    // shown) or when a statement already runs on the connection (message 316).
    int execute(int bDescribeOnly) override;
    // One row into the buffers: 0 a row, 100 the end of the rows, -1 an error.
    int fetch() override;
    // The server's text in an error box (show-errors flag) or the trace.
    void display_error() override;
    int GetStatus() override { return m_nStatus; }
    // "%i" of get_error_code, in this cursor's own string; right after a fetch that found the end
    // of the rows "1403" without asking the client (the fetch's own status said so).
    CString* GetErrorCode() override;
    // The server's text of the last error in this cursor's own string; sets the error position
    // from the statement's parse error offset.
    CString* GetErrorText() override;
    // Puts the ROWID of every table of the FROM list in front of the select list; 1 when the
    // rewritten statement executes.
    int AddRowIdentity(AConnection* pConnection, CString* pOut, CString* pIn, int* pTableCount) override;
    CString GetRowsAffectedText() override { return CString(); }

    // The Oracle error number of the last call: 1002 reads as 1403, 1406 as 0; 0 without error.
    int get_error_code();
    // Interrupts the statement running on the connection (OCIBreak, then OCIReset); may be called
    // from another thread while a worker runs the statement.
    void cancelQuery();
    // Kills the server session with this sid (digits only); 1 done, 0 failed or refused.
    int KillSession(AConnection* pConnection, CString* pSid);
    // Forgets that a statement is open without freeing it, so the destructor leaves it alone.
    void ClearOpenState() { m_bOpen = 0; }

private:
    // A registered result column: the caller's buffer and its size, and where the client writes.
    struct Column
    {
        CString* pBuffer = nullptr;
        int nSize = 0;                // the caller's buffer length at describeSelect
        std::unique_ptr<char[]> area; // the defined value area, absent for BLOB/LONG
        int nAreaSize = 0;            // its bytes (3999, or the room for the column's widest value)
        short nIndicator = 0;
        unsigned short nLength = 0; // returned length
        OCIDefine* pDefine = nullptr;
        bool bBlob = false;
        bool bPieces = false;    // defined for dynamic fetch (a LONG column read in pieces)
        bool bWhole = false;     // read in pieces' place: the value whatever the buffer's length
        bool bTruncated = false; // a LONG value was cut to the buffer
        bool bPending = false;   // defined after the execute, from its describe
    };
    // A bound placeholder: the caller's string and the area the client reads and writes.
    struct Bind
    {
        CString* pValue = nullptr;
        int nSize = 0; // the caller's length at bindPlaceHolder; the area has one byte more
        std::unique_ptr<char[]> area;
        OCIBind* pBind = nullptr;
    };

    // Runs the statement (once only with LONG columns in pieces, later calls giving that run's
    // result); 0 when it ran.
    int RunStatement(int bDescribeOnly);
    int RunOnce(int bDescribeOnly);
    // The cursor's LOB locator for its BLOB columns, made on first use; false (shown) when it
    // cannot be made.
    bool HasLobLocator();
    // Defines a column of text (or a BLOB through the cursor's locator) at its position; 0 done.
    int DefineColumn(Column& column, int nPosition);
    // After an execute that ran (bQuery: a query run without iterations): the statement is
    // described, its pending columns defined; 0 done.
    int Described(bool bQuery);
    // Defines the columns registered before the statement was described; 0 done.
    int DefinePending(bool bQuery);
    int ExecuteOnce(unsigned nIterations, int bDescribeOnly);
    void ErrorRoutine();
    int ReadPieces(int status);
    void StoreColumns();
    int ServerErrorCode(CString* pText);
    static void TraceLine(LPCTSTR text);

    int m_bShowErrors = 0;
    AOracleConnection* m_pConnection = nullptr; // not owned
    int m_bOpen = 0;
    int m_nStatus = 1;
    int m_nPlaceholder = 1;
    int m_nColumn = 1;
    OCIStmt* m_pStmt = nullptr;
    OCIError* m_pError = nullptr;
    OCIDefine* m_pDefine = nullptr; // of the column defined last
    int m_bExecuted = 0;
    int m_nRunResult = 0;        // RunStatement's result of that run, for the calls after it
    int m_nDescribedFields = -1; // the select list's size once the statement was described; -1 before
    bool m_bDescribed = false;   // an execute described the statement: its select list can be read
    bool m_bAtEnd = false;       // the last call was a fetch that found the end of the rows
    CString m_strStatement;
    std::vector<std::unique_ptr<Column>> m_columns;
    std::vector<std::unique_ptr<Bind>> m_binds;
    OCILobLocator* m_pLobLocator = nullptr; // for every BLOB column of this cursor
    std::vector<char> m_pieceArea;          // ReadPieces: where the client writes a piece
    std::vector<std::string> m_pieceTexts;  // ReadPieces: each column's value of the row
    CString m_strErrorText;
    CString m_strErrorCode;
};

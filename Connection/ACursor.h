// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: ACursor, one statement run on an AConnection. Each server kind, the local
// SQLite engine and the driver libraries implement it; callers make a cursor of the kind's class
// on the stack for every statement. Shared with the driver libraries: platform core only.
//
// Calling order of a statement, for every kind:
//  1. construct with (connection, statement text, show-errors flag): opens the statement;
//     GetStatus tells whether that worked;
//  2. optionally SetLongColumns(1), bindPlaceHolder once per placeholder, countFields and
//     getFieldInfo for an unknown select list;
//  3. describeSelect once per result column, each with a buffer the caller made (4096 blanks);
//  4. execute(0); on a non-zero result display_error or GetErrorText/GetErrorCode/Position;
//  5. fetch while it returns 0, reading the buffers after each call; a non-zero result is the end
//     of the rows unless HasFetchFailed tells that an error ended them;
//  6. close (the destructor of each kind closes a statement that is still open).
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AConnection;

class ACursor
{
public:
    ACursor();

    // Binds the cursor to connection and statement and opens it; calls display_error when
    // opening fails.
    virtual void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // Prepares the statement on the connection; 1 in the base.
    virtual int open(AConnection* pConnection, CString* pStatement);
    // Releases the prepared statement and the column bindings; 1 when closed.
    virtual int close();
    // Binds the value (owned by the caller, alive until execute) to the next placeholder; 0 bound.
    virtual int bindPlaceHolder(AConnection* pConnection, CString* pValue);
    // Registers the caller's buffer (alive until the last fetch) for the next result column;
    // 0 registered. The buffer's length at this call is its size: fetch writes each value as
    // text into it and cuts a longer value to that size, at a character boundary.
    virtual int describeSelect(AConnection* pConnection, CString* pBuffer);
    virtual int countFields(AConnection* pConnection);
    // Name and the client's data-type code of a column (Oracle counts from 1, the others from 0).
    virtual void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize);
    // Runs the statement (with the flag only describes it); 0 on success.
    virtual int execute(int bDescribeOnly);
    // Reads the next row into the registered buffers: 0 when a row was read, any other value
    // (the kind's own code) at the end of the rows or after an error; HasFetchFailed tells which.
    virtual int fetch();
    // fetch with the row's values written into row (one text per registered buffer) instead of
    // the buffers, which keep what they held: 0 when a row was read, 1 at the end of the rows or
    // after an error, -1 (nothing read) for a kind that reads into its buffers only, and
    // kRowNotWritten for a row read that is not one of the result's rows (a compute row), which
    // leaves row and the buffers alone: a read through the buffers gives the row before it again.
    static constexpr int kRowNotWritten = 2;
    virtual int fetchInto(std::vector<CString>& row);
    // Shows the last error (show-errors flag) or writes it to the trace log.
    virtual void display_error();
    // 1 when the last Instantiate/open prepared the statement.
    virtual int GetStatus();
    // The error position (character offset in the statement), once: resets it to -1.
    virtual int GetErrorPosition();
    // The last error number and text; the strings belong to the cursor and change with the next
    // call. Null in the base.
    virtual CString* GetErrorCode();
    virtual CString* GetErrorText();
    // Rewrites a SELECT so that every row carries the server's row identity; 1 rewritten. The
    // base copies the statement and returns 0.
    virtual int AddRowIdentity(AConnection* pConnection, CString* pOut, CString* pIn, int* pTableCount);
    virtual CString GetRowsAffectedText();

    // After a fetch or fetchInto that read no row: TRUE when an error ended the rows, not their
    // end; GetErrorCode and GetErrorText then tell the server's error. FALSE after a row, at the
    // end of the rows and before the first fetch. Every kind's fetch sets it.
    BOOL HasFetchFailed() const { return m_bFetchFailed; }
    // The last error as a caller reports it: GetErrorText, or for a kind that has no text for it
    // "Error " and GetErrorCode; empty when the kind tells neither.
    CString GetErrorMessage();

    void SetLongColumns(int bLong) { m_bLongColumns = bLong; }
    void SetRowIdentityFlag(int bFlag) { m_bRowIdentity = bFlag; }
    int GetRowIdentityFlag() const { return m_bRowIdentity; }

    // Writes a fetched value into a receive buffer of nSize bytes: the buffer becomes the value,
    // cut to nSize bytes at a UTF-8 character boundary. Every kind's fetch stores through this.
    static void StoreValue(CString* pBuffer, int nSize, const char* pValue, size_t nLength);

    ACursor(const ACursor&) = delete;
    ACursor& operator=(const ACursor&) = delete;

    // Closes nothing itself: each kind's destructor closes a statement that is still open. Public
    // and virtual, so that a cursor made on the heap by a factory (AUtil::CreateCursor, the
    // driver helpers' NewCursor) is deleted through this base.
    virtual ~ACursor();

protected:
    // A receive buffer registered by describeSelect and the size it had then.
    struct ReceiveBuffer
    {
        CString* pText = nullptr;
        int nSize = 0;
    };

    int m_nErrorPosition = -1;   // character offset of the error after a failed statement, -1 none
    int m_bRowIdentity = 0;      // 1 when AddRowIdentity made the rows editable (read by the grid)
    int m_bLongColumns = 0;      // set by SetLongColumns, reset by Instantiate; read by Oracle only
    BOOL m_bFetchFailed = FALSE; // the last fetch ended on an error (HasFetchFailed)
};

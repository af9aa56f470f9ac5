// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: APostgreSQLCursor, one statement on an APostgreSQLConnection. A SELECT runs
// as a declared server cursor named "TARVIK<n>" whose rows are fetched in growing blocks and
// handed out one per fetch, or, streaming (SetStreaming), as it stands with its rows read as the
// server sends them; other statements are sent as they stand at execute. Values arrive as the
// server's text.
#pragma once

#include "Connection/ACursor.h"

#include <vector>

struct pg_result;
class APostgreSQLConnection;

class APostgreSQLCursor final : public ACursor
{
public:
    APostgreSQLCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // Bound to no statement yet: Instantiate binds and opens it.
    APostgreSQLCursor() = default;
    // Ends what the cursor still holds on the server (as closeCursor(1)).
    ~APostgreSQLCursor();

    // Stores the flag, takes the next cursor name and opens the statement.
    void Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors) override;
    // A SELECT begins a transaction of its own, unless the session already is in one (the cursor
    // then works inside it); other statements send nothing here. 0 on success, 1 when BEGIN failed.
    int open(AConnection* pConnection, CString* pStatement) override;
    // Ends the cursor as closeCursor(1) does; 1.
    int close() override;
    // Values are part of the statement text; binds nothing and returns 1.
    int bindPlaceHolder(AConnection* pConnection, CString* pValue) override;
    int describeSelect(AConnection* pConnection, CString* pBuffer) override;
    // Fetches the first block of rows and the row after it ("FETCH FORWARD 101 in ...") and
    // returns the column count; the next fetches then hand out those rows. Declares the server
    // cursor first when execute has not.
    int countFields(AConnection* pConnection) override;
    // Name and type object id of a column (from 0) of the held result.
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override;
    int execute(int bDescribeOnly) override;
    // 0 when a row was written into the buffers, 1 at the end of the rows or after an error. Rows
    // come from the server in blocks ("FETCH FORWARD n", n from 100 doubling up to 10,000); a
    // block shorter than asked for ends the rows without a further round trip.
    int fetch() override;
    void display_error() override;
    int GetStatus() override;
    CString* GetErrorCode() override;
    CString* GetErrorText() override;
    // Puts each table's row identity (its ctid) in front of the select list; 1 when the
    // rewritten statement runs on the server.
    int AddRowIdentity(AConnection* pConnection, CString* pOut, CString* pIn, int* pTableCount) override;

    // Releases the held result; closes the declared server cursor (unless its transaction ended
    // already) and, with the flag, commits the transaction the cursor began itself while it is
    // still the cursor's (a BEGIN of the user's in between makes it the user's). Returns 1.
    int closeCursor(int bCommit);
    // "%ld" of the object id of the row inserted by the held result's command (0 on servers
    // whose tables carry no object ids).
    CString GetOidValue();
    // The libpq status of the cursor's connection: 0 connected, 1 failed.
    int GetConnectionStatus();
    // A running PostgreSQL statement cannot be cancelled.
    void cancelQuery() {}
    // Streaming: a SELECT opened from now on is sent as it stands, without a server cursor, and
    // its rows are read one at a time as the server sends them, so that the server goes on while
    // the reader works. For a reader that walks the whole result once and sends nothing else on
    // the session until the cursor closes (closing early breaks the statement off). Off after
    // Instantiate.
    void SetStreaming(BOOL bStreaming) { m_bStreaming = bStreaming ? 1 : 0; }
    // Reading to the end: while on, the declared cursor's further blocks (the same as fetch's) are
    // read in single-row mode, so that each row is stored as it arrives while the server sends
    // the next ones, and no block is held as a whole. Switched off, the rest of a block
    // still running is read off and dropped (the session is free again): for a reader that
    // stops there, or that reads on in the usual blocks. Off after Instantiate and close.
    void SetReadToEnd(BOOL bReadToEnd);
    // "TARVIK<n>": the name of this cursor's server cursor.
    const CString& GetCursorName() const { return m_strCursorName; }

private:
    bool IsSelect() const;
    // The statement is BEGIN or START TRANSACTION.
    bool BeginsTransaction() const;
    // Sends one command; the result replaces (and releases) the held one. Null without a session.
    pg_result* Send(LPCTSTR command);
    void ReleaseResult();
    int ResultStatus() const;
    int DeclareOrRun();
    void StoreRow(int nRow);
    void ResetBlocks();
    // Streaming: sends the statement and takes its first result; 0 when it runs.
    int StartStream();
    // Streaming: holds the next row of the statement; false at its end or on an error (a failed
    // fetch), and the statement is over then.
    bool TakeStreamedRow();
    // Streaming: holds the next row and hands it out as fetch does; false when none came.
    bool HandOutStreamedRow();
    // Reading to the end: sends the next streamed block of the declared cursor and hands out its
    // first row as fetch does (0), or 1 when none came.
    int FetchStreamedBlock();
    // Streaming: ends the statement, breaking it off when rows are still to come.
    void EndStream(bool bBreakOff);

    APostgreSQLConnection* m_pConnection = nullptr; // not owned
    int m_bTransaction = 0;                         // the statement was opened (what GetStatus returns)
    int m_nStatus = 0;
    int m_bShowErrors = 0;
    int m_nReserved = 0;
    int m_nBoundColumns = 1; // next slot of m_buffers; slot 0 is never used
    pg_result* m_pResult = nullptr;
    std::vector<ReceiveBuffer> m_buffers; // slot i + 1 receives result column i
    CString m_strStatement;
    CString m_strCursorName;
    int m_bDeclared = 0;       // a server cursor of this name exists
    int m_nHeldRow = 0;        // next row of the held result that fetch hands out
    int m_nBlockRows = 100;    // rows the next FETCH FORWARD asks for
    int m_bLastBlock = 0;      // the server has no rows beyond the held result
    int m_bOwnTransaction = 0; // this cursor sent BEGIN and owes the COMMIT
    int m_bStreaming = 0;      // a SELECT is streamed (SetStreaming)
    enum : int
    {
        kStreamNotSent = 0, // streaming, the statement was not sent yet (or the cursor closed)
        kStreamRunning = 1, // its results are still coming
        kStreamOver = 2,    // it ended (its last result may still be held)
    };
    int m_nStream = kStreamNotSent;
    int m_bReadToEnd = 0;     // further rows of the declared cursor come in streamed blocks
    int m_nStreamedRows = 0;  // rows of the running streamed block handed out so far
    int m_nStreamedAsked = 0; // rows the running streamed block asked for
    unsigned int m_nDeclaredSerial =
        0; // the connection's transaction count when the server cursor was declared
    CString m_strErrorCode;
    CString m_strErrorText;
};

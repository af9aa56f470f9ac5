// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the PostgreSQL cursor. A SELECT becomes BEGIN, DECLARE TARVIK<n> CURSOR FOR
// ..., FETCH FORWARD in blocks, CLOSE and COMMIT (streaming: BEGIN, the SELECT read row by row,
// COMMIT); inside a transaction the user left open it works without BEGIN and COMMIT, so a
// SELECT never commits the user's work.
#include "Kernel/APostgreSQLCursor.h"

#include "Kernel/ASelectTables.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/APostgreSQLClient.h"
#include "Kernel/APostgreSQLConnection.h"

#include "core/CStringArray.h"

#include <algorithm>
#include <atomic>

namespace
{
// Cursor numbers of the whole run: names are never re-used while the program runs.
std::atomic<int> g_cursorNumber{0};

const int kMaxColumns = 10000; // slots of the column-buffer table, slot 0 unused

// Rows are fetched in blocks: the first of 100 rows, each further one twice as large up to
// 10,000 rows, so a short result costs one round trip and a long one few.
const int kFirstBlockRows = 100;
const int kMaxBlockRows = 10000;

} // namespace

APostgreSQLCursor::APostgreSQLCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    Instantiate(pConnection, pStatement, bShowErrors);
}

APostgreSQLCursor::~APostgreSQLCursor()
{
    closeCursor(1);
}

void APostgreSQLCursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    closeCursor(1);
    m_bShowErrors = bShowErrors;
    m_nReserved = 1;
    m_nBoundColumns = 1;
    m_buffers.assign(1, ReceiveBuffer());
    m_bTransaction = 0;
    m_bDeclared = 0;
    m_bStreaming = 0;
    ResetBlocks();
    SetLongColumns(0);
    m_strCursorName.Format("TARVIK%i", ++g_cursorNumber);
    if (open(pConnection, pStatement) != 0)
        display_error();
}

bool APostgreSQLCursor::IsSelect() const
{
    CString head(m_strStatement);
    head.TrimLeft();
    head = head.Left(6);
    head.MakeUpper();
    return head == "SELECT";
}

bool APostgreSQLCursor::BeginsTransaction() const
{
    CString head(m_strStatement);
    head.TrimLeft();
    int end = 0;
    while (end < head.GetLength() &&
           ((head[end] >= 'A' && head[end] <= 'Z') || (head[end] >= 'a' && head[end] <= 'z')))
        ++end;
    CString word = head.Left(end);
    word.MakeUpper();
    return word == "BEGIN" || word == "START";
}

int APostgreSQLCursor::open(AConnection* pConnection, CString* pStatement)
{
    m_nStatus = 0;
    m_pConnection = static_cast<APostgreSQLConnection*>(pConnection);
    m_strStatement = pStatement ? *pStatement : CString();
    if (!IsSelect())
        return 0;

    // A session that is already in a transaction is the user's: the cursor works inside it and
    // leaves ending it to the user.
    const int state = m_pConnection ? m_pConnection->GetTransactionStatus() : PQTRANS_UNKNOWN;
    if (state == PQTRANS_INTRANS || state == PQTRANS_INERROR)
    {
        m_bTransaction = 1;
        m_nStatus = 1;
        return 0;
    }
    Send("BEGIN");
    if (ResultStatus() == PGRES_COMMAND_OK)
    {
        m_bOwnTransaction = 1;
        m_pConnection->SetTransactionOwner(this);
        m_bTransaction = 1;
        m_nStatus = 1;
        return 0;
    }
    return 1;
}

void APostgreSQLCursor::ResetBlocks()
{
    m_bFetchFailed = FALSE;
    m_nHeldRow = 0;
    m_nBlockRows = kFirstBlockRows;
    m_bLastBlock = 0;
    m_bReadToEnd = 0;
    m_nStreamedRows = 0;
}

pg_result* APostgreSQLCursor::Send(LPCTSTR command)
{
    ReleaseResult();
    m_nHeldRow = 0;
    m_pResult = m_pConnection ? m_pConnection->Exec(command) : nullptr;
    return m_pResult;
}

void APostgreSQLCursor::ReleaseResult()
{
    if (m_pResult)
    {
        const APostgreSQLClient* client = m_pConnection ? m_pConnection->GetClient() : nullptr;
        if (client)
            client->clear(m_pResult);
        m_pResult = nullptr;
    }
}

int APostgreSQLCursor::ResultStatus() const
{
    if (!m_pResult)
        return PGRES_FATAL_ERROR;
    return static_cast<int>(m_pConnection->GetClient()->resultStatus(m_pResult));
}

int APostgreSQLCursor::close()
{
    return closeCursor(1);
}

int APostgreSQLCursor::closeCursor(int bCommit)
{
    ReleaseResult();
    // A streamed block of the declared cursor is read off: breaking it off would abort the
    // transaction the cursor works in.
    if (m_nStream == kStreamRunning)
        EndStream(!m_bDeclared);
    m_nStream = kStreamNotSent;
    // A server cursor dies with its transaction: once that ended (the user committed or rolled
    // back), a CLOSE would fail and abort whatever transaction runs now.
    if (m_bDeclared && m_pConnection && m_pConnection->GetTransactionSerial() == m_nDeclaredSerial)
    {
        CString command;
        command.Format("CLOSE %s", m_strCursorName);
        Send(command);
        ReleaseResult();
    }
    m_bDeclared = 0;
    // Only the transaction this cursor began is committed here, and only while it is still the
    // cursor's: one it found open, or one the user took over with a BEGIN of his own while the
    // cursor was open, stays the user's. A cursor closed before it was executed ends its own
    // transaction too, or later statements would run inside it uncommitted.
    if (bCommit && m_bOwnTransaction && m_pConnection && m_pConnection->GetTransactionOwner() == this)
    {
        Send("COMMIT");
        ReleaseResult();
    }
    m_bOwnTransaction = 0;
    ResetBlocks();
    if (m_pConnection)
        m_pConnection->ChangeBusy(BUSY_EXECUTING, BUSY_FREE);
    return 1;
}

int APostgreSQLCursor::bindPlaceHolder(AConnection*, CString*)
{
    return 1;
}

int APostgreSQLCursor::describeSelect(AConnection*, CString* pBuffer)
{
    if (m_pConnection && m_pConnection->GetBusy() == BUSY_EXECUTING)
    {
        m_pConnection->CheckBusy();
        return 1;
    }
    if (m_nBoundColumns >= kMaxColumns)
        return 1;
    ASSERT(pBuffer != nullptr);
    ReceiveBuffer buffer;
    buffer.pText = pBuffer;
    buffer.nSize = pBuffer ? pBuffer->GetLength() : 0;
    m_buffers.push_back(buffer);
    ++m_nBoundColumns;
    return 0;
}

int APostgreSQLCursor::DeclareOrRun()
{
    if (m_pConnection && m_pConnection->GetBusy() == BUSY_EXECUTING)
    {
        m_pConnection->CheckBusy();
        return 1;
    }
    if (m_pConnection)
        m_pConnection->ChangeBusy(BUSY_HELD, BUSY_EXECUTING);

    const bool select = IsSelect();
    if (select && m_bStreaming)
        return StartStream();
    if (select)
    {
        CString command;
        command.Format("DECLARE %s CURSOR FOR %s", m_strCursorName, m_strStatement);
        Send(command);
    }
    else
        Send(m_strStatement);

    if (m_pResult && ResultStatus() == PGRES_COMMAND_OK)
    {
        if (select)
        {
            m_bDeclared = 1;
            m_nDeclaredSerial = m_pConnection->GetTransactionSerial();
        }
        // The user began a transaction while a SELECT cursor's own one ran: the server kept the
        // running one (with a warning), which is now the user's, so that the cursor's close leaves
        // it open for the user's COMMIT or ROLLBACK.
        else if (m_pConnection->GetTransactionOwner() && BeginsTransaction())
            m_pConnection->SetTransactionOwner(nullptr);
        return 0;
    }
    display_error();
    ReleaseResult();
    return 1;
}

int APostgreSQLCursor::execute(int)
{
    // countFields may have declared the cursor (or started the stream) already.
    if (m_bDeclared || m_nStream != kStreamNotSent)
        return 0;
    return DeclareOrRun();
}

int APostgreSQLCursor::countFields(AConnection*)
{
    if (!IsSelect() || m_bFetchFailed)
        return 0;
    if (m_bStreaming)
    {
        // The stream's first result (its first row, or the end) tells the columns.
        if (m_nStream == kStreamNotSent && DeclareOrRun() != 0)
            return 0;
        const int status = ResultStatus();
        return status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK
                   ? m_pConnection->GetClient()->nfields(m_pResult)
                   : 0;
    }
    if (!m_bDeclared && DeclareOrRun() != 0)
        return 0;
    // Rows already fetched stay for fetch: their result tells the columns.
    if (m_pResult && ResultStatus() == PGRES_TUPLES_OK)
        return m_pConnection->GetClient()->nfields(m_pResult);
    // The columns come with the first block of rows and the row after it (which tells a reader of
    // the block whether more follow): the first rows then cost no round trip of their own.
    const int asked = m_nBlockRows + 1;
    CString command;
    command.Format("FETCH FORWARD %i in %s", asked, m_strCursorName);
    Send(command);
    if (ResultStatus() != PGRES_TUPLES_OK)
    {
        // The first rows failed (a row's value the server could not compute): a failed fetch.
        m_bFetchFailed = TRUE;
        display_error();
        ReleaseResult();
        return 0;
    }
    // The fetched rows stay held: the next fetches hand them out. A block shorter than asked for
    // holds the last rows.
    m_nHeldRow = 0;
    m_bLastBlock = m_pConnection->GetClient()->ntuples(m_pResult) < asked ? 1 : 0;
    m_nBlockRows = std::min(m_nBlockRows * 2, kMaxBlockRows);
    return m_pConnection->GetClient()->nfields(m_pResult);
}

void APostgreSQLCursor::getFieldInfo(int nColumn, CString* pName, int* pType, int*)
{
    if (!m_pResult)
        return;
    const APostgreSQLClient* client = m_pConnection->GetClient();
    if (nColumn < 0 || nColumn >= client->nfields(m_pResult))
        return;
    if (pName)
        *pName = client->fname(m_pResult, nColumn);
    if (pType)
        *pType = static_cast<int>(client->ftype(m_pResult, nColumn));
}

int APostgreSQLCursor::fetch()
{
    // Without a declared server cursor there is nothing to fetch; a FETCH sent anyway would fail
    // and abort the transaction the session is in. After a failed block (here or in countFields)
    // the rows are over, and the failure stays what the cursor tells.
    if ((!m_bDeclared && m_nStream == kStreamNotSent) || m_bFetchFailed)
        return 1;
    const APostgreSQLClient* client = m_pConnection->GetClient();
    if (m_pResult && m_nHeldRow < client->ntuples(m_pResult))
    {
        StoreRow(m_nHeldRow++);
        return 0;
    }
    if (m_nStream == kStreamRunning && HandOutStreamedRow())
        return 0;
    if (m_nStream != kStreamNotSent)
    {
        // The statement itself was streamed: its rows are over.
        if (!m_bDeclared)
            return 1;
        // A streamed block of the declared cursor ended; a short one was the last.
        m_nStream = kStreamNotSent;
        if (m_bFetchFailed)
            return 1;
        if (m_nStreamedRows < m_nStreamedAsked)
            m_bLastBlock = 1;
    }
    // The held block is handed out. A block shorter than asked for was the last one.
    if (m_bLastBlock)
        return 1;
    if (m_bReadToEnd)
        return FetchStreamedBlock();
    CString command;
    command.Format("FETCH FORWARD %i in %s", m_nBlockRows, m_strCursorName);
    Send(command);
    m_nHeldRow = 0;
    const int status = ResultStatus();
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
    {
        m_bFetchFailed = TRUE;
        display_error();
        ReleaseResult();
        m_bLastBlock = 1;
        return 1;
    }
    const int rows = m_pResult ? client->ntuples(m_pResult) : 0;
    if (rows < m_nBlockRows)
        m_bLastBlock = 1;
    // Rows keep coming: the next round trip brings more of them at once.
    m_nBlockRows = std::min(m_nBlockRows * 2, kMaxBlockRows);
    if (rows < 1)
        return 1;
    StoreRow(m_nHeldRow++);
    return 0;
}

int APostgreSQLCursor::FetchStreamedBlock()
{
    ReleaseResult();
    m_nHeldRow = 0;
    m_nStreamedRows = 0;
    // The blocks are those of fetch, so that a block that fails ends the rows at the same row.
    m_nStreamedAsked = m_nBlockRows;
    m_nBlockRows = std::min(m_nBlockRows * 2, kMaxBlockRows);
    CString command;
    command.Format("FETCH FORWARD %i in %s", m_nStreamedAsked, m_strCursorName);
    if (!m_pConnection->SendStreamed(command))
    {
        m_bFetchFailed = TRUE;
        display_error();
        m_bLastBlock = 1;
        return 1;
    }
    m_nStream = kStreamRunning;
    if (HandOutStreamedRow())
        return 0;
    // No row came: the end of the rows, or a failure (told by TakeStreamedRow).
    m_nStream = kStreamNotSent;
    m_bLastBlock = 1;
    return 1;
}

void APostgreSQLCursor::SetReadToEnd(BOOL bReadToEnd)
{
    if (!bReadToEnd && m_nStream == kStreamRunning && m_bDeclared)
    {
        // The rest of the running block is read off, so that the session can take commands.
        ReleaseResult();
        m_nHeldRow = 0;
        EndStream(false);
        m_nStream = kStreamNotSent;
    }
    m_bReadToEnd = bReadToEnd ? 1 : 0;
}

int APostgreSQLCursor::StartStream()
{
    ReleaseResult();
    m_nHeldRow = 0;
    if (!m_pConnection || !m_pConnection->SendStreamed(m_strStatement))
    {
        display_error();
        return 1;
    }
    m_nStream = kStreamRunning;
    if (TakeStreamedRow() || ResultStatus() == PGRES_TUPLES_OK)
        return 0;
    // The statement failed before its first row: as the first block of a declared cursor that
    // failed, the rows are over with the server's text.
    return 1;
}

bool APostgreSQLCursor::TakeStreamedRow()
{
    ReleaseResult();
    m_nHeldRow = 0;
    m_pResult = m_pConnection->NextResult();
    const int status = ResultStatus();
    if (status == PGRES_SINGLE_TUPLE)
        return true;
    if (status == PGRES_TUPLES_OK)
    {
        // The end of the rows; the result stays held, as it tells the columns of an empty result.
        EndStream(false);
        return false;
    }
    m_bFetchFailed = TRUE;
    display_error();
    ReleaseResult();
    EndStream(false);
    return false;
}

bool APostgreSQLCursor::HandOutStreamedRow()
{
    if (!TakeStreamedRow())
        return false;
    ++m_nStreamedRows;
    StoreRow(m_nHeldRow++);
    return true;
}

void APostgreSQLCursor::EndStream(bool bBreakOff)
{
    if (bBreakOff)
        m_pConnection->CancelRunningStatement();
    const APostgreSQLClient* client = m_pConnection->GetClient();
    while (pg_result* rest = m_pConnection->NextResult())
        client->clear(rest);
    m_nStream = kStreamOver;
}

void APostgreSQLCursor::StoreRow(int nRow)
{
    const APostgreSQLClient* client = m_pConnection->GetClient();
    const int columns = client->nfields(m_pResult);
    for (int i = 0; i < columns && i + 1 < static_cast<int>(m_buffers.size()); ++i)
    {
        const ReceiveBuffer& buffer = m_buffers[i + 1];
        StoreValue(buffer.pText, buffer.nSize, client->getvalue(m_pResult, nRow, i),
                   static_cast<size_t>(client->getlength(m_pResult, nRow, i)));
    }
}

void APostgreSQLCursor::display_error()
{
    AConnectionServices::Trace("APostgreSQLCursor::display_error -> DISPLAY_ERROR has been called");
    const CString message = m_pConnection ? m_pConnection->GetError() : CString();
    AConnectionServices::Trace("APostgreSQLCursor::display_error -> " + message);
    if (m_bShowErrors)
        AConnectionServices::ShowError(message);
    else
        AConnectionServices::Trace(
            "APostgreSQLCursor::display_error -> no error was displayed cause nodisplay=TRUE");
}

int APostgreSQLCursor::GetStatus()
{
    return m_bTransaction;
}

int APostgreSQLCursor::GetConnectionStatus()
{
    const APostgreSQLClient* client = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (!client)
        return CONNECTION_BAD;
    return static_cast<int>(client->status(m_pConnection->GetHandle()));
}

CString* APostgreSQLCursor::GetErrorCode()
{
    m_strErrorCode.Format("%i", GetConnectionStatus());
    return &m_strErrorCode;
}

CString* APostgreSQLCursor::GetErrorText()
{
    m_strErrorText = m_pConnection ? m_pConnection->GetError() : CString();
    return &m_strErrorText;
}

CString APostgreSQLCursor::GetOidValue()
{
    CString text;
    const APostgreSQLClient* client = m_pConnection ? m_pConnection->GetClient() : nullptr;
    text.Format("%ld", client && m_pResult ? static_cast<DWORD>(client->oidValue(m_pResult)) : DWORD(0));
    return text;
}

int APostgreSQLCursor::AddRowIdentity(AConnection* pConnection, CString* pOut, CString* pIn, int* pTableCount)
{
    const CString in = pIn ? *pIn : CString();
    if (pOut)
        *pOut = in;

    CStringArray tables;
    CStringArray aliases;
    if (!ASelectTables::ReadSelect(tables, aliases, in))
        return 0;
    if (pTableCount)
        *pTableCount = static_cast<int>(tables.GetSize());

    // Tables carry no object ids since PostgreSQL 12; the ctid (the row's place in its table)
    // identifies a row for the grid's updates in their place.
    CString rewritten(in);
    CString stars;
    for (int i = 0; i < tables.GetSize(); ++i)
    {
        const CString qualifier = aliases[i].IsEmpty() ? tables[i] : aliases[i];
        if (!stars.IsEmpty())
            stars += ",";
        stars += qualifier + ".*";
        CString alias = tables[i] + ".CTID";
        alias.Replace('.', '?');
        rewritten.Insert(7, qualifier + ".CTID " + " AS " + "\"" + alias + "\"" + ", ");
    }
    CString upper(rewritten);
    upper.MakeUpper();
    const int from = upper.Find("FROM");
    for (int i = 2; i < from; ++i)
    {
        if (rewritten[i] == '*' && rewritten[i - 1] == ' ')
        {
            rewritten = rewritten.Left(i) + stars + rewritten.Mid(i + 1);
            break;
        }
    }

    // Try the statement. Inside the user's transaction a savepoint keeps a failed try from
    // aborting the user's work.
    auto* connection = static_cast<APostgreSQLConnection*>(pConnection);
    const bool inUserTransaction = connection && connection->GetTransactionStatus() == PQTRANS_INTRANS;
    APostgreSQLCursor probe(pConnection, &rewritten, FALSE);
    if (inUserTransaction)
    {
        probe.Send("SAVEPOINT TARVIK_ROW_IDENTITY");
        probe.ReleaseResult();
    }
    const int failed = probe.execute(0);
    probe.closeCursor(1);
    if (inUserTransaction)
    {
        if (failed)
            probe.Send("ROLLBACK TO SAVEPOINT TARVIK_ROW_IDENTITY");
        probe.Send("RELEASE SAVEPOINT TARVIK_ROW_IDENTITY");
        probe.ReleaseResult();
    }
    if (failed)
    {
        if (pTableCount)
            *pTableCount = 0;
        return 0;
    }
    if (pOut)
        *pOut = rewritten;
    return 1;
}

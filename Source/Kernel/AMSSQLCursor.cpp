// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the SQL Server cursor. Sends the command text, runs it once, reads the first
// result set's regular and compute rows as DB-Library's character rendering, and formats the
// session's message record.
#include "Kernel/AMSSQLCursor.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/AMSSQLClient.h"
#include "Kernel/AMSSQLConnection.h"

#include "Kernel/ASelectTables.h"

#include "core/WinStyles.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

// Runs one SQL Server batch through DB-Library and hands its rows back as text. Instantiate or
// open puts the command text into the connection's process, execute sends it and reads the layout
// of the first result, and FetchValues then moves one row at a time into the registered buffers or
// a caller's vector. The process handle belongs to the connection, so the cursor has to run, read
// and close in that order before the process is free for another batch. Errors wait in a message
// record looked up by process: display_error takes it, while GetErrorCode and GetErrorText only
// peek.
AMSSQLCursor::AMSSQLCursor() = default;

AMSSQLCursor::AMSSQLCursor(AConnection* pConnection, CString* pStatement, int bShowErrors, int bSingleRow)
{
    // Set before Instantiate, which reads it to choose the command text and does not reset it.
    m_bSingleRow = bSingleRow;
    Instantiate(pConnection, pStatement, bShowErrors);
}

AMSSQLCursor::~AMSSQLCursor()
{
    m_computeValues.RemoveAll();
}

// Nothing is run here: the text is only handed to DB-Library, and GetStatus tells whether it was
// accepted. Clearing m_bExecuted is what allows a reused cursor to execute again.
void AMSSQLCursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    m_nStatus = m_nColumns = m_nComputes = m_nComputeId = m_bHasCompute = m_bComputeRow = m_bExecuted = 0;
    m_buffers.clear();
    SetLongColumns(0);
    // A connection of another engine gives null here and leaves by the same exit as a missing one,
    // with the status at 0.
    m_pConnection = dynamic_cast<AMSSQLConnection*>(pConnection);
    m_pStatement = pStatement;
    m_bShowErrors = bShowErrors;
    if (!m_pConnection || !m_pConnection->isConnected() || !pStatement)
        return;
    m_pConnection->InstallHandlers();
    CString text;
    if (m_bSingleRow)
        text.Format("SET ROWCOUNT 1 %s", (LPCTSTR)*pStatement);
    else
        text = *pStatement;
    if (m_pConnection->GetClient()->cmd(m_pConnection->GetProcess(), text) == AMSSQLClient::kSucceed)
        m_nStatus = 1;
    else
        display_error();
}

// Loads the text as Instantiate does, but with error boxes off and without the single-row prefix.
// 1 means the text was accepted, not that it ran.
int AMSSQLCursor::open(AConnection* pConnection, CString* pStatement)
{
    m_pConnection = dynamic_cast<AMSSQLConnection*>(pConnection);
    m_pStatement = pStatement;
    m_bShowErrors = 0;
    m_buffers.clear();
    if (!m_pConnection || !m_pConnection->isConnected() || !pStatement)
        return 0;
    if (m_pConnection->GetClient()->cmd(m_pConnection->GetProcess(), *pStatement) == AMSSQLClient::kSucceed)
    {
        m_nStatus = 1;
        return 1;
    }
    m_nStatus = 0;
    display_error();
    return 0;
}

int AMSSQLCursor::close()
{
    // Cleared before the connection is tested, so even a close that returns 0 lets a later execute
    // send again.
    m_bExecuted = 0;
    if (!m_pConnection || !m_pConnection->isConnected())
        return 0;
    const AMSSQLClient& c = *m_pConnection->GetClient();
    void* pProcess = m_pConnection->GetProcess();
    // canquery drops the unread rows of the current result, and cancel drops whatever is left of
    // the batch. DB-Library refuses a new command on a process that still has results pending.
    c.canquery(pProcess);
    c.cmd(pProcess, " ");
    c.cancel(pProcess);
    return 1;
}

int AMSSQLCursor::bindPlaceHolder(AConnection*, CString*)
{
    return 1;
}

// Registration order decides the column: the first buffer receives column 1, the second column 2.
// The pointer is kept, so the string must outlive every fetch into it.
int AMSSQLCursor::describeSelect(AConnection*, CString* pBuffer)
{
    if (m_pConnection && m_pConnection->CheckBusy())
        return 1;
    if (static_cast<int>(m_buffers.size()) < kMaxBuffers && pBuffer)
    {
        // The string's length at this moment is recorded as the buffer's size and goes to
        // StoreValue with each value.
        m_buffers.push_back(ReceiveBuffer{pBuffer, pBuffer->GetLength()});
        return 0;
    }
    if (m_bShowErrors)
        AConnectionServices::ShowMessage("Geht nicht!", AConnectionServices::LoadText(5005),
                                         MB_OK | MB_ICONINFORMATION);
    return 1;
}

// When the run fails, the count stays as it was, which is 0 after Instantiate.
int AMSSQLCursor::countFields(AConnection*)
{
    if (!m_bExecuted)
        execute(0);
    return m_nColumns;
}

// Columns count from 0 here and from 1 in DB-Library, so column 0 asks for number 1. A column out
// of range leaves the outputs untouched, and each output pointer may be null.
void AMSSQLCursor::getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize)
{
    if (!m_pConnection || !m_pConnection->isConnected() || nColumn < 0 || nColumn >= m_nColumns)
        return;
    const AMSSQLClient& c = *m_pConnection->GetClient();
    void* pProcess = m_pConnection->GetProcess();
    if (pName)
    {
        const char* name = c.colname(pProcess, nColumn + 1);
        *pName = name ? name : "";
    }
    if (pType)
        *pType = c.coltype(pProcess, nColumn + 1);
    // collen is tested as a function pointer: without that entry point *pSize keeps the caller's
    // value.
    if (pSize && c.collen)
        *pSize = static_cast<int>(c.collen(pProcess, nColumn + 1));
    display_error();
}

// The argument is not used. 0 also means the statement had already run. A failure leaves
// m_bExecuted at 0, so the next call sends the batch again.
int AMSSQLCursor::execute(int)
{
    if (m_bExecuted)
        return 0;
    if (!m_pConnection || !m_pConnection->isConnected())
        return 1;
    if (m_pConnection->CheckBusy())
        return 1;
    if (m_pConnection->GetBusy() == BUSY_HELD)
        m_pConnection->SetBusy(BUSY_EXECUTING);
    const AMSSQLClient& c = *m_pConnection->GetClient();
    void* pProcess = m_pConnection->GetProcess();
    if (c.sqlexec(pProcess) != AMSSQLClient::kSucceed)
    {
        // Reads the code while the record is still there, because display_error takes it.
        GetErrorCode();
        m_nStatus = 0;
        display_error();
        return 1;
    }
    // The first result has to be made current before its columns and compute clauses can be
    // counted.
    if (c.results(pProcess) != AMSSQLClient::kSucceed)
    {
        m_nStatus = 0;
        display_error();
        return 1;
    }
    // The count comes first because ReadColumnTypes loops up to m_nColumns.
    m_nColumns = c.numcols(pProcess);
    ReadColumnTypes();
    m_nComputes = c.numcompute(pProcess);
    m_bHasCompute = m_nComputes > 0;
    m_bExecuted = 1;
    GetErrorCode();
    return 0;
}

// Used for compute values, which are kept as strings of their own. A failed conversion gives an
// empty string, which stays distinct from the "NULL" of a missing value.
CString AMSSQLCursor::ValueText(int nType, const unsigned char* pData, int nLength) const
{
    if (nLength <= 0)
        return "NULL";
    // Room for the widest character rendering: binary takes two characters a byte, the other
    // types far less than their length plus a few dozen.
    std::vector<unsigned char> text(static_cast<size_t>(nLength) * 2 + 64);
    const std::int32_t n = m_pConnection->GetClient()->convert(m_pConnection->GetProcess(), nType, pData,
                                                               nLength, AMSSQLClient::kCharType, text.data(),
                                                               static_cast<std::int32_t>(text.size()));
    if (n < 0)
        return CString();
    // Built from the returned count, so the text needs no terminator. A 10-byte binary value has
    // 84 bytes of room and needs 20.
    return CString(reinterpret_cast<const char*>(text.data()), static_cast<int>(n));
}

// Needs m_nColumns of the current result. DB-Library's column 3 lands at index 2, and the old
// types go first so that none of a previous result remain.
void AMSSQLCursor::ReadColumnTypes()
{
    m_columnTypes.clear();
    const AMSSQLClient& c = *m_pConnection->GetClient();
    void* pProcess = m_pConnection->GetProcess();
    for (int column = 1; column <= m_nColumns; ++column)
        m_columnTypes.push_back(c.coltype(pProcess, column));
}

namespace
{
// The bytes of a value of one of DB-Library's integer types, 0 for the other types.
int IntegerLength(int nType)
{
    switch (nType)
    {
    case AMSSQLClient::kTinyIntType:
    case AMSSQLClient::kBitType:
        return 1;
    case AMSSQLClient::kSmallIntType:
        return 2;
    case AMSSQLClient::kIntType:
        return 4;
    case AMSSQLClient::kBigIntType:
        return 8;
    // 0 cannot match a real value in ConvertValue, which has already returned for lengths of 0 or
    // less, so these types go on to the library's conversion.
    default:
        return 0;
    }
}

// The decimal digits of an integer held as DB-Library hands it over (native byte order), written
// to pOut; their number.
template <class T> int IntegerText(const unsigned char* pData, char* pOut, size_t nRoom)
{
    T value;
    // Copied rather than read through a cast pointer, since the row data need not be aligned for
    // T.
    std::memcpy(&value, pData, sizeof value);
    // to_chars writes no terminator, so the count is the only end mark: a 16-bit -7 gives 2. The
    // longest 64-bit value takes 20 characters and the caller's room is at least 66, so the digits
    // always fit.
    return static_cast<int>(std::to_chars(pOut, pOut + nRoom, value).ptr - pOut);
}
} // namespace

// On return pszText points at a static text, at DB-Library's own row data or at m_converted. It
// therefore holds only until the next conversion or the next row, and must be read by the returned
// length, as it may have no terminator.
int AMSSQLCursor::ConvertValue(int nType, const unsigned char* pData, int nLength, const char*& pszText)
{
    static const char kNull[] = "NULL";
    pszText = kNull;
    if (nLength <= 0)
        return static_cast<int>(sizeof kNull) - 1;
    // A character value is its own character rendering: taken as it stands, unconverted.
    if (pData != nullptr && (nType == AMSSQLClient::kCharType || nType == AMSSQLClient::kVarCharType ||
                             nType == AMSSQLClient::kTextType))
    {
        pszText = reinterpret_cast<const char*>(pData);
        return nLength;
    }
    // As ValueText, in room that stays from row to row.
    const size_t nRoom = static_cast<size_t>(nLength) * 2 + 64;
    // The room only grows: a 4-byte value asks for 72 bytes and a shorter one later reuses them.
    // pOut is taken after this step because a resize may move the storage.
    if (m_converted.size() < nRoom)
        m_converted.resize(nRoom);
    // An integer renders as its decimal digits, as DB-Library's conversion writes them: written
    // here, without a library call for each value.
    char* pOut = reinterpret_cast<char*>(m_converted.data());
    pszText = pOut;
    // (The one-byte types, tinyint and bit, are unsigned.)
    if (pData != nullptr && nLength == IntegerLength(nType))
        switch (nLength)
        {
        case 1:
            return IntegerText<std::uint8_t>(pData, pOut, nRoom);
        case 2:
            return IntegerText<std::int16_t>(pData, pOut, nRoom);
        case 4:
            return IntegerText<std::int32_t>(pData, pOut, nRoom);
        // Only 8 arrives here, as IntegerLength knows no other lengths than 1, 2, 4 and 8 besides
        // its 0.
        default:
            return IntegerText<std::int64_t>(pData, pOut, nRoom);
        }
    const std::int32_t n = m_pConnection->GetClient()->convert(
        m_pConnection->GetProcess(), nType, pData, nLength, AMSSQLClient::kCharType, m_converted.data(),
        static_cast<std::int32_t>(nRoom));
    pszText = reinterpret_cast<const char*>(m_converted.data());
    return n < 0 ? -1 : static_cast<int>(n);
}

int AMSSQLCursor::fetch()
{
    return FetchValues(nullptr);
}

int AMSSQLCursor::fetchInto(std::vector<CString>& row)
{
    return FetchValues(&row);
}

// Returns 0 for a row and 1 for the end or a failure, which m_bFetchFailed tells apart. A compute
// row met while filling a caller's vector gives kRowNotWritten.
int AMSSQLCursor::FetchValues(std::vector<CString>* pRow)
{
    m_bFetchFailed = FALSE;
    if (!m_pConnection || !m_pConnection->isConnected())
        return 1;
    const AMSSQLClient& c = *m_pConnection->GetClient();
    void* pProcess = m_pConnection->GetProcess();
    // Must be read before nextrow, since only the difference shows an error raised by this very
    // call: 3 before and 4 after marks the fetch as failed even if the code says no more rows.
    const unsigned nErrorsBefore = AMSSQLConnection::GetServerErrorCount(pProcess);
    const int row = c.nextrow(pProcess);
    if (row == AMSSQLClient::kNoMoreRows || row == AMSSQLClient::kFail || row == AMSSQLClient::kBufferFull)
    {
        // A server error inside the result (a value it could not compute) ends its rows as their
        // end does, with the error's message on the way; a failing call ends them too.
        m_bFetchFailed =
            row == AMSSQLClient::kFail || AMSSQLConnection::GetServerErrorCount(pProcess) != nErrorsBefore;
        return 1;
    }
    m_bComputeRow = 0;
    if (row == AMSSQLClient::kRegularRow)
    {
        // One element per registered buffer, not per result column, so with no buffers registered
        // the row comes back empty.
        if (pRow)
            pRow->resize(m_buffers.size());
        for (size_t i = 0; i < m_buffers.size(); ++i)
        {
            const int column = static_cast<int>(i) + 1;
            const char* pszText = nullptr;
            // The result's own columns by the types read with it; a buffer beyond them asks as before.
            const int nType = i < m_columnTypes.size() ? m_columnTypes[i] : c.coltype(pProcess, column);
            // No data is a null value (or a column beyond the result), and an integer's data is
            // as long as its type: the length is asked of the others only.
            const unsigned char* pData = c.data(pProcess, column);
            const int nFixed = IntegerLength(nType);
            const int nLength = ConvertValue(nType, pData,
                                             pData == nullptr ? 0
                                             : nFixed > 0     ? nFixed
                                                              : c.datlen(pProcess, column),
                                             pszText);
            // A null value is stored as the four characters "NULL", a failed conversion as empty
            // text. The registered size is passed along for both targets.
            StoreValue(pRow ? &(*pRow)[i] : m_buffers[i].pText, m_buffers[i].nSize,
                       nLength < 0 ? "" : pszText, nLength < 0 ? 0 : static_cast<size_t>(nLength));
        }
        return 0;
    }
    m_bComputeRow = 1;
    // For a compute row the return code is itself the compute clause's id, and the calls below
    // need it to name the clause.
    m_nComputeId = row;
    // Cleared only when another compute row arrives, so after a regular row the old values are
    // still there; IsComputeRow tells which kind was read last.
    m_computeValues.RemoveAll();
    const int n = c.numalts(pProcess, row);
    for (int column = 1; column <= n; ++column)
        m_computeValues.Add(ValueText(c.alttype(pProcess, row, column), c.adata(pProcess, row, column),
                                      c.adlen(pProcess, row, column)));
    // The registered buffers keep the last regular row.
    return pRow ? kRowNotWritten : 0;
}

// Buffers stay registered and match the new result's columns by position.
int AMSSQLCursor::NextResult()
{
    if (!m_bExecuted || !m_pConnection || !m_pConnection->isConnected())
        return 1;
    const AMSSQLClient& c = *m_pConnection->GetClient();
    void* pProcess = m_pConnection->GetProcess();
    // The remaining rows are read and dropped, because DB-Library moves to the next result only
    // when the current one has been read to its end.
    for (int row = c.nextrow(pProcess);
         row != AMSSQLClient::kNoMoreRows && row != AMSSQLClient::kFail && row != AMSSQLClient::kBufferFull;
         row = c.nextrow(pProcess))
    {
    }
    // The end of the batch comes this way too; display_error then shows nothing if no record is
    // waiting.
    if (c.results(pProcess) != AMSSQLClient::kSucceed)
    {
        display_error();
        return 1;
    }
    m_nColumns = c.numcols(pProcess);
    ReadColumnTypes();
    m_nComputes = c.numcompute(pProcess);
    m_bHasCompute = m_nComputes > 0;
    m_bComputeRow = 0;
    return 0;
}

// A server message takes precedence over a library error. The text is kept in m_strErrorText even
// when boxes are off, and with nothing waiting the earlier text stays.
void AMSSQLCursor::display_error()
{
    void* pProcess = m_pConnection ? m_pConnection->GetProcess() : nullptr;
    const AMSSQLMessageRecord r = AMSSQLConnection::TakeRecord(pProcess);
    CString text;
    if (r.bMessage)
    {
        text.Format("No: %i ", r.nErrorNumber);
        text += r.strMessage;
        if (r.bServer)
            text += "\nServer : " + r.strServer;
        if (r.bProcedure)
            text += "\nProcedure : " + r.strProcedure;
    }
    else if (r.bError)
    {
        if (r.bSystemError)
            text.Format("No: %i - %s %s", r.nErrorNumber, (LPCTSTR)r.strSpare, (LPCTSTR)r.strSystemError);
        if (r.bClientError)
            text.Format("No: %i - %s", r.nErrorNumber, (LPCTSTR)r.strClientError);
    }
    else
        return;
    if (m_bShowErrors)
        AConnectionServices::ShowError(text);
    m_strErrorText = text;
}

int AMSSQLCursor::GetStatus()
{
    return m_nStatus == 1 ? 1 : 0;
}

CString* AMSSQLCursor::GetErrorCode()
{
    void* pProcess = m_pConnection ? m_pConnection->GetProcess() : nullptr;
    const AMSSQLMessageRecord r = AMSSQLConnection::PeekRecord(pProcess);
    // A server error that ended the rows has only its message number.
    const bool bServerError = m_bFetchFailed && r.nErrorCode == 0 && r.bMessage && !r.bError;
    // If a division by zero ends the rows with message 8134 and error code 0, the result is "8134"
    // rather than "0". The returned pointer is to a member that the next call overwrites.
    m_strErrorCode.Format("%i", bServerError ? r.nErrorNumber : r.nErrorCode);
    return &m_strErrorCode;
}

// Here a library error comes before a server message, the reverse of display_error. With neither
// waiting, the text stored last is returned.
CString* AMSSQLCursor::GetErrorText()
{
    void* pProcess = m_pConnection ? m_pConnection->GetProcess() : nullptr;
    const AMSSQLMessageRecord r = AMSSQLConnection::PeekRecord(pProcess);
    if (r.bError)
    {
        if (r.bSystemError)
            m_strErrorText = r.strSystemError;
    }
    else if (r.bMessage)
    {
        m_strErrorText = r.strMessage;
        if (r.bServer)
            m_strErrorText += "\nServer : " + r.strServer;
        if (r.bProcedure)
            m_strErrorText += "\nProcedure : " + r.strProcedure;
    }
    return &m_strErrorText;
}

// Builds the rewritten statement as text, then proves it by running it on the same connection. The
// input is copied to *pOut first, so each return of 0 leaves the caller with the original.
int AMSSQLCursor::AddRowIdentity(AConnection* pConnection, CString* pOut, CString* pIn, int* pTableCount)
{
    const CString in = pIn ? *pIn : CString();
    if (pOut)
        *pOut = in;
    CString upper = in;
    upper.MakeUpper();
    upper.Trim();
    // SELECT ... INTO would create its table during the trial run.
    if (upper.Find("SELECT") != 0 || upper.Find(" INTO ") >= 0)
        return 0;
    CStringArray tables, aliases;
    if (!ASelectTables::Read(tables, aliases, in))
        return 0;
    if (pTableCount)
        *pTableCount = static_cast<int>(tables.GetSize());
    CString rewritten = in;
    CString stars;
    for (int i = 0; i < tables.GetSize(); ++i)
    {
        // SQL Server wants the alias as qualifier once a table has one, while the label keeps the
        // table's name: "orders o" gives o.IDENTITYCOL AS "orders?IDENTITYCOL".
        const CString name = aliases[i].IsEmpty() ? tables[i] : aliases[i];
        if (!stars.IsEmpty())
            stars += ",";
        stars += name + ".*";
        CString column = tables[i] + ".IDENTITYCOL";
        column.Replace(".", "?");
        // Position 7 follows "SELECT ", so "SELECT * FROM t" begins "SELECT t.IDENTITYCOL". Each
        // insert goes to the same place, which puts the last table first.
        rewritten.Insert(7, name + ".IDENTITYCOL  AS \"" + column + "\", ");
    }
    CString rewrittenUpper = rewritten;
    rewrittenUpper.MakeUpper();
    const int from = rewrittenUpper.Find("FROM");
    // Only a star after a space and before the first FROM counts, so COUNT(*) and o.* stay. For
    // tables a and b the star becomes a.*,b.*.
    for (int i = 2; i < from; ++i)
        if (rewritten[i] == '*' && rewritten[i - 1] == ' ')
        {
            rewritten = rewritten.Left(i) + stars + rewritten.Mid(i + 1);
            break;
        }
    // Boxes are off, as a refusal is an expected outcome here.
    AMSSQLCursor test(pConnection, &rewritten, 0, 0);
    const int nResult = test.execute(0);
    // Closed before the result is judged, so the process is free on both paths.
    test.close();
    if (nResult != 0)
    {
        // Undoes the count written before the trial.
        if (pTableCount)
            *pTableCount = 0;
        return 0;
    }
    if (pOut)
        *pOut = rewritten;
    return 1;
}

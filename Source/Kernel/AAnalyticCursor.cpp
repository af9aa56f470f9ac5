// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the SAND Analytic Server cursor: the command at open, the column description
// at execute, one row per fetch through SQLDA buffers of the program's own, QEND at close.
#include "Kernel/AAnalyticCursor.h"

#include "Kernel/AAnalyticConnection.h"
#include "Connection/AConnectionServices.h"

#include "Sand/SandApi.h"
#include "Sand/Sqlda.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
// Shared by all cursors of a thread, because the getters return pointers into these two strings.
thread_local CString g_errorCode;
thread_local CString g_errorText;

// An SQLDA of the program's own: zeroed, with room for n entries (at least one).
struct SqldaDeleter
{
    void operator()(SQLDA* p) const { std::free(p); }
};
using SqldaPtr = std::unique_ptr<SQLDA, SqldaDeleter>;

// Null when memory runs out, which callers must check. The zeroed entries matter: a column that
// gets no buffer keeps a null sqldata.
SqldaPtr NewSqlda(int n)
{
    auto* p = static_cast<SQLDA*>(std::calloc(1, SQLDA_SIZE(n)));
    if (p)
        p->sqln = n;
    return SqldaPtr(p);
}

// Reads the 32-bit integer number nIndex, at byte 4 * nIndex. memcpy is used because p need not be
// aligned for an int32_t.
int32_t Int32At(const unsigned char* p, int nIndex)
{
    int32_t value;
    std::memcpy(&value, p + 4 * nIndex, sizeof value);
    return value;
}

// "%f" as the column shows it; a value "%f" would show as zero but that is not zero gets its
// digits ("%.17g"), so that small amounts do not read as nothing.
CString RealText(double value)
{
    CString text;
    text.Format("%f", value);
    // 0.0000001 prints as "0.000000" and is formatted again, while 0.000001 keeps its "%f" text.
    // The second comparison catches small negative values.
    if (value != 0 && (text == "0.000000" || text == "-0.000000"))
        text.Format("%.17g", value);
    return text;
}

// The bytes of a length-prefixed value (VARCHAR, BLOB): as many as the prefix says, never more
// than the buffer holds behind it.
CString PrefixedText(int nBufferSize, const unsigned char* p)
{
    const int32_t nStored = Int32At(p, 0);
    const int nRoom = std::max(nBufferSize - 4, 0);
    // With a 16-byte buffer a prefix of 10 gives 10 bytes, a prefix of 500 gives the 12 bytes of
    // room, and a negative one gives none. nRoom is at least 0, so the bounds given to clamp stay
    // in order.
    const int n = std::clamp<int>(nStored, 0, std::min<int>(nRoom, AAnalyticCursor::kMaxValueLength));
    return CString(reinterpret_cast<const char*>(p + 4), n);
}
} // namespace

AAnalyticCursor::AAnalyticCursor() = default;

AAnalyticCursor::AAnalyticCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    // During construction virtual calls stop at this class, so the open reached from here is
    // AAnalyticCursor's own even when a derived cursor is being built.
    Instantiate(pConnection, pStatement, bShowErrors);
}

AAnalyticCursor::~AAnalyticCursor()
{
    close();
}

// Each library call starts from a cleared context holding only the receipt. This wipes the
// previous error, so its text must be shown or copied before the next call.
void AAnalyticCursor::ResetContext()
{
    std::memset(&m_context, 0, sizeof m_context);
    m_context.Receipt = m_pConnection ? m_pConnection->GetReceipt() : 0;
}

void AAnalyticCursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    m_bShowErrors = bShowErrors;
    // Registered buffers are dropped here, so describeSelect has to be called after Instantiate,
    // once per column and before the first fetch.
    m_buffers.clear();
    m_columnTable.clear();
    m_columnNames.clear();
    SetLongColumns(0);
    m_strStatement = pStatement ? *pStatement : CString();
    m_bExecuted = 0;
    // A failed command has shown its box in open already.
    open(pConnection, pStatement);
}

int AAnalyticCursor::open(AConnection* pConnection, CString* pStatement)
{
    // Zeroed first, so that every early return below leaves a cursor on which execute answers 1.
    m_nStatus = 0;
    // Null for a missing connection and for one of another kind; both end in the "Invalid receipt"
    // error below.
    m_pConnection = dynamic_cast<AAnalyticConnection*>(pConnection);
    if (m_bQueryOpen)
        return 0;
    if (pStatement)
        m_strStatement = *pStatement;
    ResetContext();
    m_nQuery = 0;
    m_nColumns = m_nParameters = m_nRows = 0;
    if (m_pConnection == nullptr)
    {
        // No library call has filled the context, so the text is written by hand for display_error
        // and GetErrorText to find.
        std::snprintf(m_context.szError, sizeof m_context.szError, "Invalid receipt");
        display_error();
        return 0;
    }
    const int32_t nResult = DLL_EngApiCommand(&m_context, m_strStatement.str().data());
    if (nResult < 0)
    {
        display_error();
        return 0;
    }
    m_nQuery = nResult;
    m_nColumns = m_context.nColumns;
    m_nParameters = m_context.nParameters;
    m_nRows = static_cast<int>(m_context.nRows);
    m_nStatus = 1;
    // Query number 0 means a statement without a result. It counts as sent, but close then has no
    // query to end and fetch returns 1 at once.
    m_bQueryOpen = m_nQuery != 0 ? 1 : 0;
    return 1;
}

int AAnalyticCursor::close()
{
    if (!m_bQueryOpen)
        return 0;
    // This also clears the last error text; a caller that wants it reads GetErrorText before
    // close, as the connection's transaction statements do.
    ResetContext();
    DLL_EngApiQend(&m_context, m_nQuery);
    m_columnTable.clear();
    m_bQueryOpen = 0;
    return 1;
}

int AAnalyticCursor::bindPlaceHolder(AConnection*, CString*)
{
    return 1;
}

int AAnalyticCursor::describeSelect(AConnection*, CString* pBuffer)
{
    // The text's length at this moment is recorded as the buffer's size, so the caller sizes it
    // beforehand and keeps it alive until the last fetch. A null pointer still takes a place, so
    // later buffers stay matched to their columns. Buffers beyond kMaxColumns are ignored, also
    // with result 0.
    if (static_cast<int>(m_buffers.size()) < kMaxColumns)
        m_buffers.push_back({pBuffer, pBuffer ? pBuffer->GetLength() : 0});
    return 0;
}

int AAnalyticCursor::countFields(AConnection*)
{
    return m_nColumns;
}

void AAnalyticCursor::getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize)
{
    // The result is not checked: if the description could not be read the table is empty, and the
    // range check below returns with the outputs untouched.
    if (!m_bExecuted)
        execute(0);
    if (nColumn < 0 || nColumn >= static_cast<int>(m_columnTable.size()))
        return;
    if (pName)
        *pName = m_columnNames[static_cast<size_t>(nColumn)];
    if (pType)
        *pType = m_columnTable[static_cast<size_t>(nColumn)].nType;
    if (pSize)
        *pSize = m_columnTable[static_cast<size_t>(nColumn)].nBufferSize;
}

// Sizes are in bytes and must agree with what ValueText reads: three 32-bit integers for DATE and
// TIME, seven for TIMESTAMP.
int AAnalyticCursor::BufferSize(int nType, int nLength)
{
    switch (nType)
    {
    case NUCLEUS_TYPE_SMALLINT:
        return 2;
    case NUCLEUS_TYPE_INTEGER:
    case NUCLEUS_TYPE_REAL:
        return 4;
    case NUCLEUS_TYPE_DOUBLE:
    case NUCLEUS_TYPE_BIGINT:
        return 8;
    case NUCLEUS_TYPE_DATE:
    case NUCLEUS_TYPE_TIME:
        return 12;
    case NUCLEUS_TYPE_TIMESTAMP:
        return 28;
    case NUCLEUS_TYPE_CHAR:
    case NUCLEUS_TYPE_BINARY:
        return std::max(nLength, 0);
    case NUCLEUS_TYPE_DECIMAL:
    {
        const int nPrecision = NUCLEUS_DECIMAL_PRECISION(nLength);
        // One byte per digit plus two for sign and point, and one more for a leading zero when all
        // digits are decimals. DECIMAL(5,2) takes 7 bytes, as in "-123.45"; DECIMAL(5,5) takes 8,
        // as in "-0.12345".
        return nPrecision + 2 + (nPrecision == NUCLEUS_DECIMAL_SCALE(nLength) ? 1 : 0);
    }
    case NUCLEUS_TYPE_VARCHAR:
    case NUCLEUS_TYPE_BLOB:
        // A 4-byte length prefix, then the data rounded up to a multiple of four: length 10 gives
        // 4 + 12 = 16.
        return 4 + (std::max(nLength, 0) + 3) / 4 * 4;
    default:
        return 0;
    }
}

bool AAnalyticCursor::ReadDescription()
{
    const int nCount = std::clamp(m_nColumns, 0, int(kMaxColumns));
    SqldaPtr sqlda = NewSqlda(nCount);
    if (!sqlda)
        return false;
    ResetContext();
    if (DLL_EngApiDescribeColumns(&m_context, m_nQuery, sqlda.get()) < 0)
    {
        display_error();
        return false;
    }
    // The reported count is held to the entries allocated, so the loop cannot read past the SQLDA.
    const int nDescribed = std::clamp(sqlda->sqld, 0, nCount);
    m_columnTable.assign(static_cast<size_t>(nDescribed), Column{});
    m_columnNames.assign(static_cast<size_t>(nDescribed), CString());
    for (int i = 0; i < nDescribed; ++i)
    {
        const sqlvar& var = sqlda->sqlvar[i];
        Column& column = m_columnTable[static_cast<size_t>(i)];
        column.nType = var.sqltype;
        column.nLength = var.sqllen;
        column.nBufferSize = BufferSize(var.sqltype, var.sqllen);
        // strnlen stops at the end of the field, as a name that fills it may have no closing zero
        // byte.
        m_columnNames[static_cast<size_t>(i)] =
            CString(var.sqlname, strnlen(var.sqlname, sizeof var.sqlname));
    }
    return true;
}

int AAnalyticCursor::execute(int)
{
    if (m_nStatus == 0)
        return 1;
    // Set before the description is read, so getFieldInfo does not repeat a failed attempt and its
    // error box.
    m_bExecuted = 1;
    if (m_nQuery == 0)
        return 0;
    return ReadDescription() ? 0 : 1;
}

// pData must hold at least BufferSize bytes for the type; neither null nor a short buffer is
// checked here. Fetch meets this by skipping columns of size 0 and handling NULL values itself.
CString AAnalyticCursor::ValueText(int nType, int nLength, int nBufferSize, const void* pData)
{
    const auto* p = static_cast<const unsigned char*>(pData);
    CString text;
    switch (nType)
    {
    case NUCLEUS_TYPE_SMALLINT:
    {
        int16_t value;
        std::memcpy(&value, p, sizeof value);
        text.Format("%ld", long(value));
        break;
    }
    case NUCLEUS_TYPE_INTEGER:
        text.Format("%ld", long(Int32At(p, 0)));
        break;
    case NUCLEUS_TYPE_DOUBLE:
    {
        double value;
        std::memcpy(&value, p, sizeof value);
        text = RealText(value);
        break;
    }
    case NUCLEUS_TYPE_REAL:
    {
        float value;
        std::memcpy(&value, p, sizeof value);
        text = RealText(value);
        break;
    }
    case NUCLEUS_TYPE_DATE:
        text.Format("%04ld-%02ld-%02ld", long(Int32At(p, 0)), long(Int32At(p, 1)), long(Int32At(p, 2)));
        break;
    case NUCLEUS_TYPE_TIME:
        text.Format("%02ld:%02ld:%02ld", long(Int32At(p, 0)), long(Int32At(p, 1)), long(Int32At(p, 2)));
        break;
    case NUCLEUS_TYPE_TIMESTAMP:
        // The integers 2024, 3, 5, 7, 8, 9, 42 read "2024-03-05 07:08:09.000042".
        text.Format("%04ld-%02ld-%02ld %02ld:%02ld:%02ld.%06ld", long(Int32At(p, 0)), long(Int32At(p, 1)),
                    long(Int32At(p, 2)), long(Int32At(p, 3)), long(Int32At(p, 4)), long(Int32At(p, 5)),
                    long(Int32At(p, 6)));
        break;
    case NUCLEUS_TYPE_CHAR:
        // Takes the declared length without looking for a zero byte, so padding blanks stay in the
        // text.
        text = CString(reinterpret_cast<const char*>(p),
                       std::min({std::max(nLength, 0), nBufferSize, int(kMaxValueLength)}));
        break;
    case NUCLEUS_TYPE_VARCHAR:
    case NUCLEUS_TYPE_BLOB:
        text = PrefixedText(nBufferSize, p);
        break;
    case NUCLEUS_TYPE_BIGINT:
    {
        int64_t value;
        std::memcpy(&value, p, sizeof value);
        text.Format("%I64d", value);
        break;
    }
    default:
    {
        // DECIMAL comes as text; the bytes up to the first zero byte.
        const int nMax = std::min(nBufferSize, int(kMaxValueLength));
        text = CString(reinterpret_cast<const char*>(p),
                       strnlen(reinterpret_cast<const char*>(p), size_t(nMax)));
        break;
    }
    }
    // Only the "%f" text of a very large DOUBLE or REAL can still be too long here; the other
    // cases stay within the limit by themselves.
    if (text.GetLength() > kMaxValueLength)
        text = text.Left(kMaxValueLength);
    return text;
}

int AAnalyticCursor::fetch()
{
    // Tells the two meanings of result 1 apart: it stays FALSE at the end of the rows and becomes
    // TRUE when the library reports an error.
    m_bFetchFailed = FALSE;
    if (m_pConnection == nullptr || !m_bQueryOpen || !m_bExecuted)
        return 1;
    const int nCount = static_cast<int>(m_columnTable.size());
    SqldaPtr sqlda = NewSqlda(nCount);
    if (!sqlda)
        return 1;
    // Both vectors get their final size before pointers into them go into the SQLDA; growing them
    // later would leave sqlind and sqldata dangling.
    std::vector<int32_t> indicators(static_cast<size_t>(std::max(nCount, 1)), 0);
    std::vector<std::vector<unsigned char>> data(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
    {
        const Column& column = m_columnTable[static_cast<size_t>(i)];
        sqlvar& var = sqlda->sqlvar[i];
        var.sqltype = column.nType;
        var.sqllen = column.nLength;
        var.sqlind = &indicators[static_cast<size_t>(i)];
        if (column.nBufferSize > 0)
        {
            data[static_cast<size_t>(i)].assign(static_cast<size_t>(column.nBufferSize), 0);
            var.sqldata = data[static_cast<size_t>(i)].data();
        }
    }
    sqlda->sqld = nCount;
    sqlda->sqlrows = 1;
    ResetContext();
    const int32_t nResult = DLL_EngApiFetch(&m_context, m_nQuery, sqlda.get(), 0, 0, 1);
    if (nResult == 100)
        return 1;
    // Anything other than 0 and 100 is a failure, positive results included.
    if (nResult != 0)
    {
        m_bFetchFailed = TRUE;
        display_error();
        return 1;
    }
    // Stops at the shorter of the two lists: columns without a registered buffer are fetched but
    // not stored, and surplus buffers stay as they are.
    for (int i = 0; i < nCount && i < static_cast<int>(m_buffers.size()); ++i)
    {
        const Column& column = m_columnTable[static_cast<size_t>(i)];
        const ReceiveBuffer& buffer = m_buffers[static_cast<size_t>(i)];
        if (column.nBufferSize <= 0 || buffer.pText == nullptr)
            continue;
        // Indicator -1 marks NULL, which is stored as an empty text, so the caller cannot tell it
        // from an empty string.
        const CString text = indicators[static_cast<size_t>(i)] == -1
                                 ? CString()
                                 : ValueText(column.nType, column.nLength, column.nBufferSize,
                                             data[static_cast<size_t>(i)].data());
        StoreValue(buffer.pText, std::min(buffer.nSize, int(kMaxValueLength)), text.GetString(),
                   static_cast<size_t>(text.GetLength()));
    }
    return 0;
}

void AAnalyticCursor::display_error()
{
    // Without the flag nothing is shown, and the caller takes the message from GetErrorText.
    if (m_bShowErrors)
        AConnectionServices::ShowError(AAnalyticConnection::ErrorText(m_context));
}

int AAnalyticCursor::GetStatus()
{
    return m_nStatus;
}

CString* AAnalyticCursor::GetErrorCode()
{
    g_errorCode.Empty();
    return &g_errorCode;
}

CString* AAnalyticCursor::GetErrorText()
{
    // Built from the context of this cursor's last library call. The next GetErrorText on the same
    // thread, from any cursor, overwrites it, so callers copy the text if they need to keep it.
    g_errorText = AAnalyticConnection::ErrorText(m_context);
    return &g_errorText;
}

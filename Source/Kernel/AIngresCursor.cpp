// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the Ingres cursor. Sends the statement, reads its description once, fetches
// rows column group by column group (a long column ends a group and comes in segments) into
// buffers sized from the description, and writes each value as text into the caller's buffer.
#include "Kernel/AIngresCursor.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/AIngresClient.h"
#include "Kernel/AIngresConnection.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace
{
// Room for a value the client turns into text (dates, money).
constexpr int kConvertedLength = 64;

// Reads a signed integer in the machine's byte order and widens it with its sign: the single byte
// 0xFF gives -1, not 255. Widths other than 1, 2 and 4 read 8 bytes, so the caller must pass a
// width that the value really has.
std::int64_t ReadInteger(const unsigned char* p, int nWidth)
{
    switch (nWidth)
    {
    case 1:
        return static_cast<std::int8_t>(p[0]);
    case 2:
    {
        std::int16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case 4:
    {
        std::int32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    default:
    {
        std::int64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    }
}

// A packed decimal: one digit per half byte, the last half byte the sign (0xD and 0xB negative).
std::string DecimalText(const unsigned char* p, int nBytes, int nScale)
{
    // Example: the bytes 12 34 5D with scale 2 give the digits 12345 and the sign D, which becomes
    // "-123.45".
    std::string digits;
    // The last half byte is the sign, so n bytes hold 2n - 1 digits: 3 bytes hold 5.
    for (int i = 0; i < nBytes * 2 - 1; ++i)
    {
        const int nibble = (i % 2 == 0) ? (p[i / 2] >> 4) : (p[i / 2] & 0x0F);
        digits += static_cast<char>('0' + std::min(nibble, 9));
    }
    const int sign = p[nBytes - 1] & 0x0F;
    // The scale comes from the descriptor and is used to cut the digits, so it is held between 0
    // and their number; substr would throw for a start before the text.
    nScale = std::clamp(nScale, 0, static_cast<int>(digits.size()));
    std::string whole = digits.substr(0, digits.size() - static_cast<size_t>(nScale));
    const std::string fraction = digits.substr(digits.size() - static_cast<size_t>(nScale));
    const size_t first = whole.find_first_not_of('0');
    // Leading zeros go, but one digit stays before the point: 00005 with scale 2 becomes "0.05".
    whole = first == std::string::npos ? "0" : whole.substr(first);
    std::string text = whole;
    if (!fraction.empty())
        text += "." + fraction;
    // A negative zero is written without its sign, so "-0.00" never appears.
    const bool bZero = text.find_first_not_of("0.") == std::string::npos;
    if ((sign == 0x0D || sign == 0x0B) && !bZero)
        text.insert(0, 1, '-');
    return text;
}

// The bytes after a 2-byte length, bounded by what arrived.
std::string Varying(const unsigned char* p, int nLength)
{
    // Without a complete length field there is nothing to read, and nLength - 2 below would be
    // negative.
    if (nLength < 2)
        return std::string();
    std::uint16_t n;
    std::memcpy(&n, p, 2);
    // The stated length may exceed the bytes at hand: a length of 10 in a value of 5 bytes gives 3
    // characters.
    const int nBytes = std::min(static_cast<int>(n), nLength - 2);
    return std::string(reinterpret_cast<const char*>(p) + 2, static_cast<size_t>(nBytes));
}

std::string TrimRightBlanks(std::string text)
{
    // A text of blanks alone has no last non-blank, so the whole of it is erased; "ab  " has it at
    // index 1 and keeps 2 characters.
    const size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// Tells which types this class turns into text from the raw bytes. StoreRow sends the others, such
// as dates, money and the NCHA and NVCH types, through ConvertByClient.
bool IsTextByDescriptor(int nType)
{
    switch (nType)
    {
    case IIAPI_INT_TYPE:
    case IIAPI_FLT_TYPE:
    case IIAPI_DEC_TYPE:
    case IIAPI_CHA_TYPE:
    case IIAPI_CHR_TYPE:
    case IIAPI_VCH_TYPE:
    case IIAPI_TXT_TYPE:
    case IIAPI_BYTE_TYPE:
    case IIAPI_VBYTE_TYPE:
    case IIAPI_LVCH_TYPE:
    case IIAPI_LBYTE_TYPE:
    case IIAPI_LTXT_TYPE:
        return true;
    default:
        return false;
    }
}
} // namespace

AIngresCursor::AIngresCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    // The call is qualified because a constructor runs this class's version in any case. The
    // statement has been sent when the constructor returns.
    AIngresCursor::Instantiate(pConnection, pStatement, bShowErrors);
}

AIngresCursor::~AIngresCursor()
{
    if (m_bOpen)
    {
        // A caller that left early (after an error) still ends its statement and frees the
        // connection's busy state.
        m_bShowErrors = 0;
        close();
    }
}

// Resets the receive buffers, the column count and the status, then sends the statement through
// open. The show-errors setting comes first because open may already have a failure to report.
void AIngresCursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    m_bShowErrors = bShowErrors;
    m_nNextOutput = 1;
    m_outputs.clear();
    m_strStatement = pStatement ? *pStatement : CString();
    SetLongColumns(0);
    m_nColumnCount = 0;
    m_nStatus = 0;
    if (open(pConnection, &m_strStatement) == 0)
        display_error();
}

// Returns 0 only when a statement is already open. A statement that could not be sent or was
// refused still returns 1; m_bQueryFailed records it, and execute and fetch then return 1.
int AIngresCursor::open(AConnection* pConnection, CString* pStatement)
{
    m_bExecuted = 0;
    // A connection of another kind gives null here, which RunQuery treats like a missing client.
    m_pConnection = dynamic_cast<AIngresConnection*>(pConnection);
    if (m_bOpen)
        return 0;
    // Instantiate passes m_strStatement itself, so only a foreign text is copied.
    if (pStatement && pStatement != &m_strStatement)
        m_strStatement = *pStatement;
    m_nStatus = 1;
    m_bOpen = 1;
    m_bQueryFailed = 0;
    m_bDescribed = 0;
    m_bBeganTransaction = 0;
    m_columns.clear();
    SetError(nullptr);
    RunQuery();
    return 1;
}

// Waits for one call and takes over its error handle: shown when errors are to be shown, cleared
// on success. Any error handle counts as failure here, whatever the status. The connection and its
// client must exist, which the callers check first.
bool AIngresCursor::Finish(const IIAPI_GENPARM& block)
{
    const AIngresClient* pClient = m_pConnection->GetClient();
    const bool bWaited = pClient->WaitForCompletion(block);
    if (!bWaited || block.gp_errorHandle)
    {
        SetError(block.gp_errorHandle);
        display_error();
        return false;
    }
    SetError(nullptr);
    return true;
}

// Compares the first word of the trimmed, upper-cased statement. The character after the word must
// not be a letter or digit, so "insert into t" counts and "INSERTED" does not.
bool AIngresCursor::ChangesData() const
{
    CString text = m_strStatement;
    text.Trim();
    text.MakeUpper();
    for (LPCTSTR word : {"INSERT", "UPDATE", "DELETE"})
    {
        const int n = static_cast<int>(std::strlen(word));
        if (text.Left(n) == word &&
            (text.GetLength() == n || !std::isalnum(static_cast<unsigned char>(text[n]))))
            return true;
    }
    return false;
}

// Sends the statement in the connection's open transaction, or lets the client begin one when
// there is none. Both handles are taken over before the outcome is examined, so close can still
// end a statement that the server refused.
void AIngresCursor::RunQuery()
{
    const AIngresClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (pClient == nullptr || !m_pConnection->isConnected())
    {
        // Nothing could be sent.
        m_nStatus = 0;
        m_bQueryFailed = 1;
        return;
    }
    // The client takes a mutable pointer, so the text is copied; the copy must live until Finish
    // has waited for the call.
    std::string text(m_strStatement.GetString());
    IIAPI_QUERYPARM parm{};
    parm.qy_connHandle = m_pConnection->GetConnectionHandle();
    parm.qy_queryType = IIAPI_QT_QUERY;
    parm.qy_queryText = text.data();
    parm.qy_parameters = II_FALSE;
    void* hBefore = m_pConnection->GetTransactionHandle();
    parm.qy_tranHandle = hBefore;
    pClient->query(&parm);
    m_pConnection->SetTransactionHandle(parm.qy_tranHandle);
    // Without a transaction before and with one afterwards, this statement began it, and close may
    // end it. A statement that joined an open transaction leaves it alone.
    m_bBeganTransaction = hBefore == nullptr && parm.qy_tranHandle != nullptr;
    m_hStatement = parm.qy_stmtHandle;
    // This must follow SetTransactionHandle, which clears the changed mark whenever the handle is
    // a new one.
    if (ChangesData())
        m_pConnection->MarkTransactionChanged();
    if (!Finish(parm.qy_genParm))
        m_bQueryFailed = 1;
}

// Reads the description at the first need and keeps it until close, so countFields, getFieldInfo
// and execute may come in any order. A failure sets m_bQueryFailed, so later calls do not ask the
// client again.
bool AIngresCursor::LoadDescriptor()
{
    if (m_bDescribed)
        return true;
    if (m_bQueryFailed || m_hStatement == nullptr || m_pConnection == nullptr || !m_pConnection->GetClient())
        return false;
    IIAPI_GETDESCRPARM parm{};
    parm.gd_stmtHandle = m_hStatement;
    m_pConnection->GetClient()->getDescriptor(&parm);
    const IIAPI_STATUS status = parm.gd_genParm.gp_status;
    // IIAPI_ST_NO_DATA is accepted: a statement without result columns is described by an empty
    // list.
    if (!Finish(parm.gd_genParm) || (status != IIAPI_ST_SUCCESS && status != IIAPI_ST_NO_DATA))
    {
        m_bQueryFailed = 1;
        return false;
    }
    // The library's array is valid only until the statement closes, so the members in use are
    // copied, the name included.
    m_columns.clear();
    for (int i = 0; status == IIAPI_ST_SUCCESS && i < parm.gd_descriptorCount && parm.gd_descriptor; ++i)
    {
        const IIAPI_DESCRIPTOR& d = parm.gd_descriptor[i];
        Column column;
        column.nType = d.ds_dataType;
        column.bNullable = d.ds_nullable;
        column.nLength = d.ds_length;
        column.nPrecision = d.ds_precision;
        column.nScale = d.ds_scale;
        column.name = d.ds_columnName ? d.ds_columnName : "";
        m_columns.push_back(column);
    }
    m_bDescribed = 1;
    return true;
}

// Closes the statement and, where allowed, commits the transaction it began. Returns 1 when that
// was done and 0 when nothing was open or the client refused to close.
int AIngresCursor::close()
{
    // The busy state is freed before any return below, so a cursor that was never opened or fails
    // to close does not leave the connection blocked.
    if (m_pConnection)
        m_pConnection->SetBusy(BUSY_FREE);
    m_bExecuted = 0;
    if (!m_bOpen)
        return 0;
    const AIngresClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (m_hStatement && pClient)
    {
        IIAPI_CLOSEPARM parm{};
        parm.cl_stmtHandle = m_hStatement;
        pClient->close(&parm);
        m_nStatus = 0;
        // On failure m_bOpen and the statement handle stay set, so the destructor tries once more,
        // then without showing errors.
        if (!Finish(parm.cl_genParm))
            return 0;
    }
    SetError(nullptr);
    m_hStatement = nullptr;
    // Only a transaction that this statement began ends here, and only when no statement changed
    // data in it: the user's pending changes wait for Commit or Rollback.
    if (m_bBeganTransaction && m_pConnection && m_pConnection->GetTransactionHandle() &&
        !m_pConnection->IsTransactionChanged())
        m_pConnection->Commit();
    m_bBeganTransaction = 0;
    m_bOpen = 0;
    m_nStatus = 0;
    m_bDescribed = 0;
    m_columns.clear();
    return 1;
}

// Statements are sent with qy_parameters false, so there is nothing to bind; the call changes
// nothing.
int AIngresCursor::bindPlaceHolder(AConnection*, CString*)
{
    return 1;
}

// Registers the buffer for the next result column, so the order of the calls is the order of the
// columns. Only the pointer is kept, and the text must outlive the fetches. Returns 0 when the
// buffer was taken.
int AIngresCursor::describeSelect(AConnection*, CString* pBuffer)
{
    if (m_pConnection && m_pConnection->GetBusy() == BUSY_EXECUTING)
    {
        AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_INGRES_BUSY));
        return 1;
    }
    // Counting starts at 1, so exactly kMaxOutputs buffers are accepted.
    if (pBuffer == nullptr || m_nNextOutput > kMaxOutputs)
        return 1;
    // The current length of the text is its capacity: a caller that wants 100 characters passes a
    // string already 100 long.
    m_outputs.push_back({pBuffer, pBuffer->GetLength()});
    ++m_nNextOutput;
    return 0;
}

// The result 0 stands both for a statement without result columns and for a failed description.
int AIngresCursor::countFields(AConnection*)
{
    return LoadDescriptor() ? static_cast<int>(m_columns.size()) : 0;
}

// nColumn counts from 0. For an unknown column or a failed description the outputs keep their
// values, so the caller should preset them. The size is in bytes and, for varying types, includes
// the 2-byte length.
void AIngresCursor::getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize)
{
    if (!LoadDescriptor() || nColumn < 0 || nColumn >= static_cast<int>(m_columns.size()))
        return;
    const Column& column = m_columns[static_cast<size_t>(nColumn)];
    if (pName)
        *pName = column.name;
    if (pType)
        *pType = column.nType;
    if (pSize)
        *pSize = column.nLength;
}

// The statement already ran in open; this step marks it as executed and, unless only a description
// is wanted, fixes the number of columns that fetch reads. Returns 0 on success and 1 when busy or
// failed.
int AIngresCursor::execute(int bDescribeOnly)
{
    if (m_pConnection && m_pConnection->GetBusy() == BUSY_EXECUTING)
    {
        AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_INGRES_BUSY));
        return 1;
    }
    // A held connection becomes executing here, which makes a further execute or describeSelect
    // answer with the busy message until close frees it.
    if (m_pConnection && m_pConnection->GetBusy() == BUSY_HELD)
        m_pConnection->SetBusy(BUSY_EXECUTING);
    if (m_bQueryFailed || m_hStatement == nullptr)
        return 1;
    if (!bDescribeOnly)
    {
        if (!LoadDescriptor())
            return 1;
        if (!m_bExecuted)
            m_nColumnCount = static_cast<int>(m_columns.size());
    }
    m_bExecuted = 1;
    return 0;
}

// These types arrive in segments and must be the last column of a getColumns call, so fetch ends
// its groups on them.
bool AIngresCursor::IsLongType(int nType) const
{
    return nType == IIAPI_LVCH_TYPE || nType == IIAPI_LBYTE_TYPE || nType == IIAPI_LTXT_TYPE ||
           nType == IIAPI_LNVCH_TYPE;
}

// Turns the bytes of one value into text by its type. Missing or empty input gives an empty text;
// the precision is not used.
std::string AIngresCursor::ValueText(int nType, int nLength, int, int nScale, const unsigned char* pValue,
                                     int nValueLength)
{
    if (pValue == nullptr || nValueLength <= 0)
        return std::string();
    switch (nType)
    {
    case IIAPI_INT_TYPE:
    {
        // The width follows the bytes that arrived, rounded down to 8, 4, 2 or 1, so ReadInteger
        // never reads past the value.
        const int nWidth = nValueLength >= 8 ? 8 : nValueLength >= 4 ? 4 : nValueLength >= 2 ? 2 : 1;
        char text[32];
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(ReadInteger(pValue, nWidth)));
        return text;
    }
    case IIAPI_FLT_TYPE:
    {
        char text[64];
        if (nValueLength >= 8)
        {
            double v;
            std::memcpy(&v, pValue, 8);
            // 15 significant digits are what a double keeps reliably: 0.1 prints as 0.1, where 17
            // digits would give 0.10000000000000001. The 4-byte case below uses 7 for the same
            // reason.
            std::snprintf(text, sizeof text, "%.15g", v);
        }
        else if (nValueLength >= 4)
        {
            float v;
            std::memcpy(&v, pValue, 4);
            std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
        }
        else
            return std::string();
        return text;
    }
    case IIAPI_DEC_TYPE:
        // The sign sits in the last byte, so the byte count must be the column's own length. A
        // 1-byte decimal has a room of 2 bytes, and counting the spare one would misplace sign and
        // digits.
        return DecimalText(pValue, std::min(nLength > 0 ? nLength : nValueLength, nValueLength), nScale);
    case IIAPI_CHA_TYPE:
    case IIAPI_CHR_TYPE:
        // Fixed-length columns are padded with blanks, which are dropped; the varying types below
        // keep their trailing blanks.
        return TrimRightBlanks(
            std::string(reinterpret_cast<const char*>(pValue), static_cast<size_t>(nValueLength)));
    case IIAPI_VCH_TYPE:
    case IIAPI_TXT_TYPE:
    case IIAPI_VBYTE_TYPE:
    case IIAPI_LVCH_TYPE:
    case IIAPI_LBYTE_TYPE:
    case IIAPI_LTXT_TYPE:
        return Varying(pValue, nValueLength);
    default:
        return std::string(reinterpret_cast<const char*>(pValue), static_cast<size_t>(nValueLength));
    }
}

// Lets the client write the value as fixed-length characters and cuts the padding off. convertData
// works synchronously, so there is no wait. A failed conversion gives an empty text and reports no
// error.
std::string AIngresCursor::ConvertByClient(const Column& column, const std::vector<unsigned char>& value,
                                           int nLength)
{
    IIAPI_CONVERTPARM parm{};
    parm.cv_srcDesc.ds_dataType = static_cast<IIAPI_DT_ID>(column.nType);
    // StoreRow has already dealt with null values, so the source is described as not nullable.
    parm.cv_srcDesc.ds_nullable = II_FALSE;
    parm.cv_srcDesc.ds_length = static_cast<II_UINT2>(column.nLength);
    parm.cv_srcDesc.ds_precision = static_cast<II_INT2>(column.nPrecision);
    parm.cv_srcDesc.ds_scale = static_cast<II_INT2>(column.nScale);
    parm.cv_srcValue.dv_null = II_FALSE;
    parm.cv_srcValue.dv_length = static_cast<II_UINT2>(nLength);
    parm.cv_srcValue.dv_value = const_cast<unsigned char*>(value.data());
    char text[kConvertedLength];
    parm.cv_dstDesc.ds_dataType = IIAPI_CHA_TYPE;
    parm.cv_dstDesc.ds_length = kConvertedLength;
    parm.cv_dstValue.dv_length = kConvertedLength;
    parm.cv_dstValue.dv_value = text;
    m_pConnection->GetClient()->convertData(&parm);
    if (parm.cv_status != IIAPI_ST_SUCCESS)
        return std::string();
    // The length the client reports is held to the size of the local array.
    const int n = std::min(static_cast<int>(parm.cv_dstValue.dv_length), kConvertedLength);
    return TrimRightBlanks(std::string(text, static_cast<size_t>(n)));
}

// One row on its way from the client into the caller's buffers: room for each value as the
// description gives it, and the joined segments of the long values.
struct AIngresCursor::RowRead
{
    std::vector<std::vector<unsigned char>> storage;
    std::vector<IIAPI_DATAVALUE> values;
    std::vector<std::string> longValues;
    bool bRowError = false; // a call of the row came with an error record

    // Each DATAVALUE points into the storage vector beside it. The vectors get their final size
    // here and must not be resized afterwards, and a copied RowRead would still point into the
    // original.
    RowRead(const std::vector<Column>& columns, int nColumns)
        : storage(static_cast<size_t>(nColumns)), values(static_cast<size_t>(nColumns)),
          longValues(static_cast<size_t>(nColumns))
    {
        for (int i = 0; i < nColumns; ++i)
        {
            // At least 2 bytes leave room for the length field of a varying type, and 65535 is the
            // most that the 16-bit dv_length can state.
            const int nRoom = std::clamp(columns[static_cast<size_t>(i)].nLength, 2, 65535);
            storage[static_cast<size_t>(i)].assign(static_cast<size_t>(nRoom), ' ');
            values[static_cast<size_t>(i)] = {II_FALSE, static_cast<II_UINT2>(nRoom),
                                              storage[static_cast<size_t>(i)].data()};
        }
    }
};

// Returns 0 for a row, 1 when there is none and -1 for a row that came with an error record. The 1
// covers both the end of the rows and a failed read; only m_bFetchFailed tells them apart.
int AIngresCursor::fetch()
{
    const AIngresClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    m_bFetchFailed = FALSE;
    if (pClient == nullptr || m_hStatement == nullptr || m_bQueryFailed)
        return 1;
    // The whole row is read, also the columns without a buffer: the client hands out the next
    // row only after the last column of this one.
    const int nColumns = m_nColumnCount;
    // Columns beyond the registered buffers are read and dropped, and buffers beyond the columns
    // stay untouched.
    const int nBuffers = std::min(nColumns, static_cast<int>(m_outputs.size()));
    // A zero count means that no execute has fixed the columns or that the statement has none.
    // After close the column list is empty, so an old count is refused as well.
    if (nColumns <= 0 || nColumns > static_cast<int>(m_columns.size()))
        return 1;

    // The caller's buffers are written only once a whole row has arrived. The columns come in
    // groups that end with a long column (or the last one): a long value arrives in segments.
    RowRead row(m_columns, nColumns);
    for (int nStart = 0; nStart < nColumns;)
    {
        // Example: of five columns with a long one at index 2, the first pass asks for columns 0
        // to 2 and the second for 3 and 4. Without long columns one call reads the whole row.
        int nEnd = nStart;
        while (nEnd < nColumns - 1 && !IsLongType(m_columns[static_cast<size_t>(nEnd)].nType))
            ++nEnd;
        IIAPI_GETCOLPARM parm{};
        parm.gc_stmtHandle = m_hStatement;
        parm.gc_rowCount = 1;
        parm.gc_columnCount = static_cast<II_INT2>(nEnd - nStart + 1);
        parm.gc_columnData = &row.values[static_cast<size_t>(nStart)];
        const int nResult = GetColumns(*pClient, parm, row);
        if (nResult == 1)
        {
            // Only a row that is missing from its first column on is the regular end of the
            // result; then the query information is requested as the last step.
            if (nStart == 0)
                FinishQuery();
            return 1;
        }
        // A failed call (shown or traced already) ends the rows with the server's record.
        if (nResult < 0)
        {
            m_bFetchFailed = TRUE;
            return 1;
        }
        if (IsLongType(m_columns[static_cast<size_t>(nEnd)].nType) &&
            !ReadLongValue(*pClient, parm, row, nEnd, nBuffers))
        {
            m_bFetchFailed = TRUE;
            return 1;
        }
        nStart = nEnd + 1;
    }
    StoreRow(row, nBuffers);
    if (row.bRowError)
    {
        // A row that came with an error record is not taken as one: the record ends the rows.
        m_bFetchFailed = TRUE;
        display_error();
        return -1;
    }
    return 0;
}

// One getColumns call with its outcome: 0 for data, 1 for no more rows, -1 for a failure that was
// reported.
int AIngresCursor::GetColumns(const AIngresClient& client, IIAPI_GETCOLPARM& parm, RowRead& row)
{
    client.getColumns(&parm);
    const bool bWaited = client.WaitForCompletion(parm.gc_genParm);
    const IIAPI_STATUS status = parm.gc_genParm.gp_status;
    // This test must come first: IIAPI_ST_NO_DATA lies above IIAPI_ST_WARNING and would otherwise
    // count as a failure.
    if (bWaited && status == IIAPI_ST_NO_DATA)
        return 1;
    if (!bWaited || status > IIAPI_ST_WARNING)
    {
        SetError(parm.gc_genParm.gp_errorHandle);
        display_error();
        return -1;
    }
    if (parm.gc_genParm.gp_errorHandle)
    {
        // Data arrived together with an error record. The row is read to its end, and fetch
        // reports the record afterwards.
        SetError(parm.gc_genParm.gp_errorHandle);
        row.bRowError = true;
    }
    return 0;
}

bool AIngresCursor::ReadLongValue(const AIngresClient& client, IIAPI_GETCOLPARM& parm, RowRead& row,
                                  int nColumn, int nBuffers)
{
    // Segments join the value up to the size of the caller's buffer; the rest is read and dropped.
    const size_t nLimit =
        nColumn < nBuffers ? static_cast<size_t>(std::max(m_outputs[static_cast<size_t>(nColumn)].nSize, 0))
                           : 0;
    // The first segment came with the group's own call and already lies in the column's room;
    // further segments reuse that room, so each one is appended before the next call.
    std::vector<unsigned char>& room = row.storage[static_cast<size_t>(nColumn)];
    std::string& whole = row.longValues[static_cast<size_t>(nColumn)];
    IIAPI_DATAVALUE segment = row.values[static_cast<size_t>(nColumn)];
    for (;;)
    {
        // The limit is tested before a segment is added, so the text can pass it by part of one
        // segment: with a limit of 100 and segments of 60 characters it grows to 120, and the
        // third segment is dropped. A null value adds nothing.
        if (!segment.dv_null && whole.size() < nLimit)
            whole += Varying(static_cast<const unsigned char*>(segment.dv_value),
                             std::min<int>(segment.dv_length, static_cast<int>(room.size())));
        if (!parm.gc_moreSegments)
            return true;
        // dv_length now holds the bytes written by the last call, so the full room has to be
        // offered again.
        segment = {II_FALSE, static_cast<II_UINT2>(room.size()), room.data()};
        parm = {};
        parm.gc_stmtHandle = m_hStatement;
        parm.gc_rowCount = 1;
        parm.gc_columnCount = 1;
        parm.gc_columnData = &segment;
        // A missing segment counts as a failure too: the value was announced as unfinished.
        if (GetColumns(client, parm, row) != 0)
            return false;
    }
}

// Writes a complete row into the registered buffers, column by column, with null as an empty text.
// Long types are tested first, since their text was already joined by ReadLongValue.
void AIngresCursor::StoreRow(const RowRead& row, int nBuffers)
{
    for (int i = 0; i < nBuffers; ++i)
    {
        const Column& column = m_columns[static_cast<size_t>(i)];
        const IIAPI_DATAVALUE& value = row.values[static_cast<size_t>(i)];
        const std::vector<unsigned char>& room = row.storage[static_cast<size_t>(i)];
        std::string text;
        if (IsLongType(column.nType))
            text = row.longValues[static_cast<size_t>(i)];
        else if (value.dv_null)
            text.clear();
        else
        {
            // The reported length is held to the room that was offered, so the conversions stay
            // within the column's bytes.
            const int nLength = std::min(static_cast<int>(value.dv_length), static_cast<int>(room.size()));
            if (IsTextByDescriptor(column.nType))
                text = ValueText(column.nType, column.nLength, column.nPrecision, column.nScale, room.data(),
                                 nLength);
            else
                text = ConvertByClient(column, room, nLength);
        }
        const ReceiveBuffer& buffer = m_outputs[static_cast<size_t>(i)];
        StoreValue(buffer.pText, buffer.nSize, text.data(), text.size());
    }
}

// Asks for the query information once the rows are used up. The figures are not kept; the call
// matters for an error record, which Finish takes over and shows.
void AIngresCursor::FinishQuery()
{
    IIAPI_GETQINFOPARM parm{};
    parm.gq_stmtHandle = m_hStatement;
    m_pConnection->GetClient()->getQueryInfo(&parm);
    Finish(parm.gq_genParm);
}

// Hands the handle to the connection and shows its record once. With errors switched off nothing
// happens here, and the caller can still read the text with GetErrorText.
void AIngresCursor::display_error()
{
    if (!m_bShowErrors || m_pConnection == nullptr)
        return;
    m_pConnection->SetErrorHandle(m_hError);
    // A record is shown once, however many callers report the same failure.
    if (m_hError == nullptr || m_bErrorShown)
        return;
    m_bErrorShown = true;
    ReadErrorRecord();
    if (m_strErrorRecord.IsEmpty())
        AConnectionServices::ShowMessage("No error but error routine called", "Error", MB_OK);
    else
        AConnectionServices::ShowMessage(m_strErrorRecord, "TarvikSQL Error", MB_ICONERROR);
}

// Each new handle, null included, starts with an unread and unshown record. Setting the handle
// without the flags would keep the text of the previous error.
void AIngresCursor::SetError(void* hError)
{
    m_hError = hError;
    m_bErrorRead = false;
    m_bErrorShown = false;
}

void AIngresCursor::ReadErrorRecord()
{
    // The client hands each record of a handle out once: it is read the first time and kept.
    if (m_bErrorRead)
        return;
    // Marked before the checks below, so even a failed attempt is not repeated for this handle;
    // the record then stays empty.
    m_bErrorRead = true;
    m_strErrorRecord.Empty();
    const AIngresClient* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (m_hError == nullptr || pClient == nullptr)
        return;
    IIAPI_GETEINFOPARM info{};
    info.ge_errorHandle = m_hError;
    pClient->getErrorInfo(&info);
    if (info.ge_status == IIAPI_ST_SUCCESS && info.ge_errorCode != 0)
        m_strErrorRecord.Format("Ingres error %i - %s", static_cast<int>(info.ge_errorCode),
                                info.ge_message ? info.ge_message : "");
}

// 1 from open until close once a statement could be handed to the client, even if the server
// refused it; otherwise 0.
int AIngresCursor::GetStatus()
{
    return m_nStatus;
}

CString* AIngresCursor::GetErrorCode()
{
    return &m_strErrorCode;
}

// Gives the kept record as text, whether or not it has been shown, and an empty text without an
// error handle. The pointer leads to a member that the next call overwrites.
CString* AIngresCursor::GetErrorText()
{
    m_strErrorText.Empty();
    if (m_hError == nullptr || m_pConnection == nullptr || m_pConnection->GetClient() == nullptr)
        return &m_strErrorText;
    ReadErrorRecord();
    m_strErrorText = m_strErrorRecord.IsEmpty() ? CString("Ingres error : no error but error routine called")
                                                : m_strErrorRecord;
    return &m_strErrorText;
}

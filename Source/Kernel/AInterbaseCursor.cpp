// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the InterBase cursor. Prepares in the connection's transaction, binds the
// caller's texts by the parameters' types, fetches into descriptor buffers and writes each value
// as text into the caller's buffers.
#include "Kernel/AInterbaseCursor.h"

#include "Kernel/BlockAlloc.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/AInterbaseClient.h"
#include "Kernel/AInterbaseConnection.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace
{
const int kMaxColumns = 10000;
const unsigned short kDialect = 3;
const short kStatementDDL = 5;
const short kStatementCommit = 10;
const short kStatementRollback = 11;
const short kStatementSelectForUpdate = 12;

// The text GetErrorCode returns: storage of the class, one per thread, valid until the next call
// on the same thread.
thread_local CString g_errorCode;

XSQLDA* D(void* pBlock)
{
    return static_cast<XSQLDA*>(pBlock);
}

XSQLVAR& Var(void* pBlock, int i)
{
    return D(pBlock)->sqlvar[i];
}

// The longest text a parameter can carry: the client keeps its length in a 16-bit field.
const int kMaxTextParameter = 32767;

// The most bytes one character takes in a character set (by its id), for the set's fixed-length
// text: UNICODE_FSS 3, UTF8 and GB18030 4, the Asian double-byte sets 2, all others 1.
int BytesPerCharacter(int nCharacterSet)
{
    switch (nCharacterSet)
    {
    case 3:
        return 3;
    case 4:
    case 69:
        return 4;
    case 5:
    case 6:
    case 44:
    case 56:
    case 57:
    case 67:
    case 68:
        return 2;
    default:
        return 1;
    }
}

// A CHAR(n) value: the server pads it to n times the widest character of its set, so that a
// UTF-8 CHAR(n) arrives as 4n bytes; the value is its first n characters.
// The bytes of a CHAR value of nLength bytes that are its text: as many characters as the
// column holds, each of up to the character set's width.
int FixedTextLength(const char* data, int nLength, int nCharacterSet)
{
    const int width = BytesPerCharacter(nCharacterSet);
    if (width == 1 || nLength <= 0)
        return nLength;
    const int characters = nLength / width;
    int end = 0;
    for (int n = 0; n < characters && end < nLength; ++n)
    {
        // Steps over one UTF-8 sequence (the connection talks UTF-8).
        const unsigned char c = static_cast<unsigned char>(data[end]);
        int step = c < 0x80 ? 1 : (c >= 0xF0 ? 4 : (c >= 0xE0 ? 3 : (c >= 0xC0 ? 2 : 1)));
        end = end + step > nLength ? nLength : end + step;
    }
    return end;
}

CString FixedText(const char* data, int nLength, int nCharacterSet)
{
    return CString(data, FixedTextLength(data, nLength, nCharacterSet));
}

// The length of a SQL_VARYING value at pData (its first two bytes), held to 0 .. nMaxLength.
int VaryingLength(const char* pData, int nMaxLength)
{
    short length = 0;
    std::memcpy(&length, pData, sizeof length);
    return std::clamp(static_cast<int>(length), 0, std::max(nMaxLength, 0));
}

// The text of a scaled integer: scale > 0 appends zeros, scale < 0 puts a decimal point in.
CString ScaledText(long long value, int scale)
{
    // A 64-bit integer has at most 19 digits: a larger scale cannot occur.
    scale = scale < -18 ? -18 : (scale > 18 ? 18 : scale);
    char text[128];
    if (scale == 0)
        std::snprintf(text, sizeof text, "%lld", value);
    else if (scale > 0)
        std::snprintf(text, sizeof text, "%lld%0*d", value, scale, 0);
    else
    {
        long long d = 1;
        for (int i = 0; i < -scale; ++i)
            d *= 10;
        if (value >= 0)
            std::snprintf(text, sizeof text, "%lld.%0*lld", value / d, -scale, value % d);
        else if (value / d == 0)
            std::snprintf(text, sizeof text, "-0.%0*lld", -scale, -(value % d));
        else
            std::snprintf(text, sizeof text, "%lld.%0*lld", value / d, -scale, -(value % d));
    }
    return CString(text);
}
} // namespace

AInterbaseCursor::AInterbaseCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    Instantiate(pConnection, pStatement, bShowErrors);
}

AInterbaseCursor::~AInterbaseCursor()
{
    close();
}

bool AInterbaseCursor::Descriptor(void*& pBlock, int nVariables)
{
    if (nVariables < 1)
        nVariables = 1;
    BlockRelease(&pBlock);
    if (!BlockAlloc(&pBlock, XSQLDA_LENGTH(nVariables)))
        return false;
    std::memset(pBlock, 0, XSQLDA_LENGTH(nVariables));
    XSQLDA* d = D(pBlock);
    d->version = SQLDA_VERSION1;
    d->sqln = static_cast<short>(nVariables);
    return true;
}

void AInterbaseCursor::ReleaseBuffers(std::vector<void*>& buffers)
{
    for (void*& buffer : buffers)
        BlockRelease(&buffer);
    buffers.clear();
}

int AInterbaseCursor::StatementType()
{
    const AInterbaseClient* client = m_pConnection->GetClient();
    const char item = isc_info_sql_stmt_type;
    char answer[16] = {};
    if (client->dsql_sql_info(m_status, &m_hStatement, 1, &item, sizeof answer, answer) != 0 ||
        answer[0] != isc_info_sql_stmt_type)
        return 0;
    const short length = static_cast<short>(client->vax_integer(answer + 1, 2));
    return static_cast<int>(client->vax_integer(answer + 3, length));
}

// Grows a descriptor to the number of variables the statement has and describes it again.
bool AInterbaseCursor::GrowAndDescribe(bool bInput)
{
    const AInterbaseClient* client = m_pConnection->GetClient();
    void*& block = bInput ? m_pInBlock : m_pOutBlock;
    if (D(block)->sqld <= D(block)->sqln)
        return true;
    if (!Descriptor(block, D(block)->sqld))
        return false;
    XSQLDA* d = D(block);
    const ISC_STATUS result = bInput ? client->dsql_describe_bind(m_status, &m_hStatement, kDialect, d)
                                     : client->dsql_describe(m_status, &m_hStatement, kDialect, d);
    return result == 0;
}

void AInterbaseCursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    close();
    m_bCommitDDL = 1;
    m_bBuffers = 0;
    m_bEndOfData = 1;
    m_bFetchFailed = FALSE;
    std::memset(m_status, 0, sizeof m_status); // no error of an earlier statement stays
    m_bCursorNamed = 0;
    m_nStatus = 0;
    m_buffers.clear();
    m_parameters.clear();
    m_hStatement = 0;
    m_strStatement = pStatement ? *pStatement : CString();
    m_pConnection = dynamic_cast<AInterbaseConnection*>(pConnection);
    SetLongColumns(0);
    if (!Descriptor(m_pInBlock, 1) || !Descriptor(m_pOutBlock, 1) || !m_pConnection ||
        !m_pConnection->GetClient())
        return;
    m_pConnection->SetShowErrors(bShowErrors);
    const AInterbaseClient* client = m_pConnection->GetClient();

    if (client->dsql_allocate_statement(m_status, m_pConnection->GetDatabaseHandle(), &m_hStatement) != 0)
    {
        m_hStatement = 0;
        display_error();
        return;
    }
    if (m_pConnection->EnsureTransaction() != 0)
        m_pConnection->ShowError(1);
    if (client->dsql_prepare(m_status, m_pConnection->GetTransactionHandle(), &m_hStatement, 0,
                             m_strStatement, kDialect, D(m_pOutBlock)) != 0 ||
        !GrowAndDescribe(false))
    {
        display_error();
        return;
    }
    m_nStatementType = static_cast<short>(StatementType());
    if (m_nStatementType != kStatementDDL &&
        (client->dsql_describe_bind(m_status, &m_hStatement, kDialect, D(m_pInBlock)) != 0 ||
         !GrowAndDescribe(true)))
    {
        display_error();
        return;
    }
    m_nStatus = 1;
}

int AInterbaseCursor::open(AConnection*, CString*)
{
    return 1;
}

int AInterbaseCursor::close()
{
    if (m_hStatement && m_pConnection && m_pConnection->GetClient())
    {
        ISC_STATUS_ARRAY status;
        m_pConnection->GetClient()->dsql_free_statement(status, &m_hStatement, DSQL_drop);
    }
    m_hStatement = 0;
    // The statement no longer runs: its holder's next statement may.
    if (m_bMarkedExecuting && m_pConnection)
        m_pConnection->ChangeBusy(BUSY_EXECUTING, BUSY_HELD);
    m_bMarkedExecuting = 0;
    ReleaseBuffers(m_inData);
    ReleaseBuffers(m_outData);
    BlockRelease(&m_pInBlock);
    BlockRelease(&m_pOutBlock);
    m_inNull.clear();
    m_outNull.clear();
    m_bBuffers = 0;
    m_parameters.clear();
    m_nStatus = 0;
    return 1;
}

int AInterbaseCursor::bindPlaceHolder(AConnection*, CString* pValue)
{
    m_parameters.push_back(pValue ? *pValue : CString());
    return 0;
}

int AInterbaseCursor::describeSelect(AConnection*, CString* pBuffer)
{
    if (m_pConnection && m_pConnection->GetBusy() == BUSY_EXECUTING)
    {
        AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_INTERBASE_BUSY));
        return 1;
    }
    if (static_cast<int>(m_buffers.size()) >= kMaxColumns)
        return 1;
    ReceiveBuffer buffer;
    buffer.pText = pBuffer;
    buffer.nSize = pBuffer ? pBuffer->GetLength() : 0;
    m_buffers.push_back(buffer);
    return 0;
}

int AInterbaseCursor::countFields(AConnection*)
{
    return m_nStatus == 1 ? D(m_pOutBlock)->sqld : INT_MIN;
}

void AInterbaseCursor::getFieldInfo(int nColumn, CString* pName, int* pType, int*)
{
    if (m_nStatus != 1 || nColumn < 0 || nColumn >= D(m_pOutBlock)->sqld)
        return;
    const XSQLVAR& v = Var(m_pOutBlock, nColumn);
    if (pName)
        *pName = CString(v.sqlname, v.sqlname_length);
    if (pType)
        *pType = v.sqltype & ~1;
}

int AInterbaseCursor::ErrorPath()
{
    if (!m_strOwnError.IsEmpty())
    {
        // An error found here, before the client was called: it is reported like the client's.
        std::memset(m_status, 0, sizeof m_status);
        m_pConnection->ShowText(m_strOwnError);
        m_strOwnError.Empty();
    }
    else
        display_error();
    close();
    return 1;
}

bool AInterbaseCursor::BindInputs()
{
    const int n = D(m_pInBlock)->sqld;
    ReleaseBuffers(m_inData);
    m_inData.assign(static_cast<size_t>(n), nullptr);
    m_inNull.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i)
    {
        XSQLVAR& v = Var(m_pInBlock, i);
        const int type = v.sqltype & ~1;
        v.sqltype = static_cast<short>(type | 1);
        v.sqlind = &m_inNull[i];
        if (i >= static_cast<int>(m_parameters.size()))
        {
            m_inNull[i] = -1; // no value was bound for it
            continue;
        }
        const CString& value = m_parameters[i];
        const bool scaled = v.sqlscale != 0 && (type == SQL_SHORT || type == SQL_LONG || type == SQL_INT64);
        if ((type == SQL_VARYING || type == SQL_TEXT || scaled) && value.GetLength() > kMaxTextParameter)
        {
            m_strOwnError.Format("The value of parameter %i is %i bytes long; a text parameter takes at "
                                 "most %i bytes.",
                                 i + 1, value.GetLength(), kMaxTextParameter);
            return false;
        }
        void*& p = m_inData[i];
        if (!BlockAlloc(&p, static_cast<size_t>(value.GetLength()) + 8))
            return false;
        if (type == SQL_VARYING || type == SQL_TEXT || scaled)
        {
            // A scaled number goes as text too: the server reads its decimal point.
            std::memcpy(p, static_cast<LPCTSTR>(value), static_cast<size_t>(value.GetLength()));
            v.sqltype = SQL_TEXT | 1;
            v.sqllen = static_cast<short>(value.GetLength());
            v.sqlscale = 0;
        }
        else if (type == SQL_DOUBLE)
            *static_cast<double*>(p) = std::strtod(value, nullptr);
        else if (type == SQL_FLOAT || type == SQL_D_FLOAT)
            *static_cast<float*>(p) = static_cast<float>(std::strtod(value, nullptr));
        else if (type == SQL_LONG || type == SQL_TYPE_TIME || type == SQL_TYPE_DATE)
            *static_cast<int*>(p) = static_cast<int>(std::strtol(value, nullptr, 10));
        else if (type == SQL_SHORT)
            *static_cast<short*>(p) = static_cast<short>(std::strtol(value, nullptr, 10));
        else if (type == SQL_TIMESTAMP || type == SQL_INT64)
            *static_cast<long long*>(p) = std::strtoll(value, nullptr, 10);
        else
        {
            m_inNull[i] = -1; // a type without a text form gets no value
            continue;
        }
        v.sqldata = static_cast<char*>(p);
    }
    return true;
}

bool AInterbaseCursor::AllocateOutputs()
{
    const int n = D(m_pOutBlock)->sqld;
    ReleaseBuffers(m_outData);
    m_outData.assign(static_cast<size_t>(n), nullptr);
    m_outNull.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i)
    {
        XSQLVAR& v = Var(m_pOutBlock, i);
        size_t size = static_cast<size_t>(v.sqllen) + 2;
        if ((v.sqltype & ~1) == SQL_VARYING)
            size += 4;
        if (!BlockAlloc(&m_outData[i], size + 8))
            return false;
        v.sqldata = static_cast<char*>(m_outData[i]);
        v.sqlind = &m_outNull[i];
    }
    m_bBuffers = 1;
    return true;
}

int AInterbaseCursor::execute(int)
{
    if (m_nStatus != 1)
        return 1;
    if (m_pConnection->GetBusy() == BUSY_EXECUTING)
    {
        AConnectionServices::ShowInformation(AConnectionServices::LoadText(IDS_INTERBASE_BUSY));
        return 1;
    }
    const AInterbaseClient* client = m_pConnection->GetClient();
    const int nIn = D(m_pInBlock)->sqld;
    const int nOut = D(m_pOutBlock)->sqld;
    auto immediate = [&]()
    {
        return client->dsql_execute_immediate(m_status, m_pConnection->GetDatabaseHandle(),
                                              m_pConnection->GetTransactionHandle(), 0, m_strStatement,
                                              kDialect, nullptr) == 0;
    };
    if (m_nStatementType == kStatementDDL)
    {
        if (!immediate())
            return ErrorPath();
        if (m_bCommitDDL && m_pConnection->CommitTransaction() != 0)
            m_pConnection->ShowError(1);
        return 0;
    }
    if (m_nStatementType == kStatementCommit || m_nStatementType == kStatementRollback ||
        (nIn == 0 && nOut == 0))
        return immediate() ? 0 : ErrorPath();

    if (m_pConnection->EnsureTransaction() != 0)
        m_pConnection->ShowError(1);
    if (!GrowAndDescribe(true))
        return ErrorPath();
    if (!BindInputs())
        return ErrorPath();
    if (nOut == 0)
    {
        if (client->dsql_execute(m_status, m_pConnection->GetTransactionHandle(), &m_hStatement, kDialect,
                                 D(m_pInBlock)) != 0)
            return ErrorPath();
    }
    else
    {
        if (!GrowAndDescribe(false))
            return ErrorPath();
        if (client->dsql_execute(m_status, m_pConnection->GetTransactionHandle(), &m_hStatement, kDialect,
                                 nIn ? D(m_pInBlock) : nullptr) != 0)
            return ErrorPath();
        if (!AllocateOutputs())
            return ErrorPath();
    }
    // A holder's statement marks the connection executing until it is closed.
    if (m_pConnection->ChangeBusy(BUSY_HELD, BUSY_EXECUTING))
        m_bMarkedExecuting = 1;
    return 0;
}

int AInterbaseCursor::fetch()
{
    return FetchRow(nullptr);
}

int AInterbaseCursor::fetchInto(std::vector<CString>& row)
{
    return FetchRow(&row);
}

int AInterbaseCursor::FetchRow(std::vector<CString>* pRow)
{
    m_bFetchFailed = FALSE;
    if (m_nStatus != 1 || !m_bBuffers)
        return 1;
    const AInterbaseClient* client = m_pConnection->GetClient();
    if (m_nStatementType == kStatementSelectForUpdate && !m_bCursorNamed)
    {
        if (client->dsql_set_cursor_name(m_status, &m_hStatement, "cu", 0) != 0)
        {
            m_bEndOfData = 0;
            m_bFetchFailed = TRUE;
            display_error();
            return 1;
        }
        m_bCursorNamed = 1;
    }
    const ISC_STATUS result = client->dsql_fetch(m_status, &m_hStatement, kDialect, D(m_pOutBlock));
    if (result == 100)
    {
        m_bEndOfData = 1;
        return 1;
    }
    m_bEndOfData = 0;
    if (result != 0)
    {
        // The server's error (a value it could not compute, a lost connection) ends the rows; the
        // status vector keeps it for GetErrorCode and GetErrorText.
        m_bFetchFailed = TRUE;
        return 1;
    }
    const int nColumns = D(m_pOutBlock)->sqld;
    if (pRow)
        pRow->resize(m_buffers.size());
    for (size_t i = 0; i < m_buffers.size(); ++i)
    {
        const int nColumn = static_cast<int>(i);
        if (nColumn >= nColumns)
        {
            // A buffer beyond the result keeps what it holds; the row takes that.
            if (pRow)
                (*pRow)[i] = *m_buffers[i].pText;
            continue;
        }
        CString* pTarget = pRow ? &(*pRow)[i] : m_buffers[i].pText;
        // Texts go straight from the client's area into the value; the others through their text.
        const XSQLVAR& v = Var(m_pOutBlock, nColumn);
        const int nType = v.sqltype & ~1;
        const bool bNull = (v.sqltype & 1) && v.sqlind && *v.sqlind < 0;
        if (!bNull && nType == SQL_TEXT)
            StoreValue(pTarget, m_buffers[i].nSize, v.sqldata,
                       static_cast<size_t>(FixedTextLength(v.sqldata, v.sqllen, v.sqlsubtype & 0xFF)));
        else if (!bNull && nType == SQL_VARYING)
            StoreValue(pTarget, m_buffers[i].nSize, v.sqldata + 2,
                       static_cast<size_t>(VaryingLength(v.sqldata, v.sqllen)));
        else
        {
            const CString text = ColumnText(nColumn);
            StoreValue(pTarget, m_buffers[i].nSize, text, static_cast<size_t>(text.GetLength()));
        }
    }
    return 0;
}

CString AInterbaseCursor::VaryingText(const char* pData, int nMaxLength)
{
    return CString(pData + 2, VaryingLength(pData, nMaxLength));
}

CString AInterbaseCursor::ColumnText(int nColumn)
{
    const XSQLVAR& v = Var(m_pOutBlock, nColumn);
    if ((v.sqltype & 1) && v.sqlind && *v.sqlind < 0)
        return CString("NULL");
    const AInterbaseClient* client = m_pConnection->GetClient();
    const char* data = v.sqldata;
    char text[64];
    struct tm t = {};
    switch (v.sqltype & ~1)
    {
    case SQL_VARYING:
        return VaryingText(data, v.sqllen);
    case SQL_TEXT:
        return FixedText(data, v.sqllen, v.sqlsubtype & 0xFF);
    case SQL_DOUBLE:
    {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        std::snprintf(text, sizeof text, "%.15g", value);
        return CString(text);
    }
    case SQL_FLOAT:
    {
        float value = 0;
        std::memcpy(&value, data, sizeof value);
        std::snprintf(text, sizeof text, "%.8g", static_cast<double>(value));
        return CString(text);
    }
    case SQL_SHORT:
        return ScaledText(*reinterpret_cast<const short*>(data), v.sqlscale);
    case SQL_LONG:
        return ScaledText(*reinterpret_cast<const int*>(data), v.sqlscale);
    case SQL_INT64:
        return ScaledText(*reinterpret_cast<const long long*>(data), v.sqlscale);
    case SQL_TIMESTAMP:
        client->decode_timestamp(reinterpret_cast<const ISC_TIMESTAMP*>(data), &t);
        std::snprintf(text, sizeof text, "%4d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                      t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
        return CString(text);
    case SQL_TYPE_DATE:
        client->decode_sql_date(reinterpret_cast<const ISC_DATE*>(data), &t);
        std::snprintf(text, sizeof text, "%4d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
        return CString(text);
    case SQL_TYPE_TIME:
    {
        const ISC_TIME* time = reinterpret_cast<const ISC_TIME*>(data);
        client->decode_sql_time(time, &t);
        std::snprintf(text, sizeof text, "%02d:%02d:%02d.%04ld", t.tm_hour, t.tm_min, t.tm_sec,
                      static_cast<long>(*time % 10000));
        return CString(text);
    }
    case SQL_BLOB:
        return CString("(Blob)");
    default:
        return CString();
    }
}

void AInterbaseCursor::display_error()
{
    if (m_pConnection)
        m_pConnection->ShowStatus(m_status, 1);
}

int AInterbaseCursor::GetStatus()
{
    return m_nStatus == 1 ? 1 : 0;
}

CString* AInterbaseCursor::GetErrorCode()
{
    // A failed call of the cursor's own (a fetch, a prepare) left its code in the cursor's status
    // vector; the connection's last status knows nothing of it.
    long code = m_pConnection ? static_cast<long>(m_pConnection->GetLastStatus()) : 0;
    if (m_status[0] == 1 && m_status[1] != 0)
        code = static_cast<long>(m_status[1]);
    else if (m_bEndOfData)
        code = 100;
    g_errorCode.Format("%ld", code);
    return &g_errorCode;
}

CString* AInterbaseCursor::GetErrorText()
{
    if (!m_pConnection)
        return nullptr;
    // Only read: display_error is what shows it, so that a failure is shown once.
    m_pConnection->ShowStatus(m_status, 0);
    m_pConnection->GetErrorText();
    return m_pConnection->GetErrorTextRef();
}

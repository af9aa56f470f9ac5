// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the Velocis cursor (see AVelocisCursor.h).
#include "Kernel/AVelocisCursor.h"

#include "Kernel/AVelocisClient.h"
#include "Kernel/AVelocisConnection.h"

#include <algorithm>
#include <cstring>

using namespace velocis;

namespace
{
// Receive buffers hold at most this many bytes of a value (long columns report huge sizes).
constexpr SQLLEN kMaxValueBytes = 65536;
} // namespace

AVelocisCursor::AVelocisCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    Instantiate(pConnection, pStatement, bShowErrors);
}

AVelocisCursor::~AVelocisCursor()
{
    if (m_bAllocated && close() == 0)
        display_error();
}

void AVelocisCursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    m_bShowErrors = bShowErrors;
    m_nNextOutput = 1;
    m_hStatement = nullptr;
    SetLongColumns(0);
    m_strStatement = pStatement ? *pStatement : CString();
    if (open(pConnection, pStatement) == 0)
        display_error();
}

int AVelocisCursor::open(AConnection* pConnection, CString*)
{
    m_nStatus = 0;
    m_columns.clear();
    m_nColumnCount = 0;
    m_bExecuted = 0;
    m_pConnection = dynamic_cast<AVelocisConnection*>(pConnection);
    if (m_bAllocated)
        return 0;
    const Client* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (pClient && m_pConnection->isConnected() &&
        pClient->AllocStmt(m_pConnection->GetConnectionHandle(), &m_hStatement) == SQL_SUCCESS)
    {
        m_bAllocated = 1;
        m_nStatus = 1;
    }
    else
        m_hStatement = nullptr;
    return 1;
}

int AVelocisCursor::close()
{
    if (!m_bAllocated)
        return 0;
    m_columns.clear();
    m_nColumnCount = 0;
    m_bAllocated = 0;
    const Client* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    const SQLRETURN result = pClient ? pClient->FreeStmt(m_hStatement, SQL_DROP) : SQL_ERROR;
    m_hStatement = nullptr;
    return result == SQL_SUCCESS ? 1 : 0;
}

int AVelocisCursor::bindPlaceHolder(AConnection*, CString*)
{
    return 1;
}

int AVelocisCursor::describeSelect(AConnection*, CString* pBuffer)
{
    if (m_nNextOutput < kMaxBuffers)
        m_buffers[m_nNextOutput] = ReceiveBuffer{pBuffer, pBuffer ? pBuffer->GetLength() : 0};
    ++m_nNextOutput;
    return 0;
}

int AVelocisCursor::execute(int)
{
    if (m_bExecuted)
        return 0;
    const Client* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    if (!pClient || !m_bAllocated)
        return 1;
    const SQLRETURN result = pClient->ExecDirect(
        m_hStatement, reinterpret_cast<SQLCHAR*>(m_strStatement.str().data()), m_strStatement.GetLength());
    if (result != SQL_SUCCESS && result != SQL_SUCCESS_WITH_INFO)
    {
        display_error();
        return 1;
    }
    m_bExecuted = 1;
    return BindColumns();
}

int AVelocisCursor::BindColumns()
{
    const Client* pClient = m_pConnection->GetClient();
    m_columns.clear();
    m_nColumnCount = 0;
    if (pClient->NumResultCols(m_hStatement, &m_nColumnCount) != SQL_SUCCESS || m_nColumnCount < 0)
    {
        m_nColumnCount = 0;
        display_error();
        return 1;
    }
    m_columns.resize(static_cast<size_t>(m_nColumnCount));
    for (SQLUSMALLINT n = 1; n <= static_cast<SQLUSMALLINT>(m_nColumnCount); ++n)
    {
        Column& column = m_columns[n - 1];
        SQLSMALLINT nameLength = 0, nullable = 0;
        if (pClient->DescribeCol(m_hStatement, n, reinterpret_cast<SQLCHAR*>(column.szName),
                                 static_cast<SQLSMALLINT>(sizeof column.szName), &nameLength,
                                 &column.nSqlType, &column.nColumnSize, &column.nDecimalDigits,
                                 &nullable) != SQL_SUCCESS)
        {
            display_error();
            return 1;
        }
        column.szName[sizeof column.szName - 1] = 0;
        column.nCType = SQL_C_CHAR;
        // The value as text needs the column's display size (signs, points, exponents, dates),
        // not its column size; a client that cannot tell gives the size and digits room.
        SQLLEN displaySize = 0;
        if (pClient->ColAttributes(m_hStatement, n, SQL_COLUMN_DISPLAY_SIZE, nullptr, 0, nullptr,
                                   &displaySize) != SQL_SUCCESS ||
            displaySize <= 0)
            displaySize = static_cast<SQLLEN>(column.nColumnSize) + column.nDecimalDigits + 2;
        const SQLLEN size = std::min(displaySize, kMaxValueBytes) + 1;
        column.value.assign(static_cast<size_t>(size), 0);
        if (pClient->BindCol(m_hStatement, n, SQL_C_CHAR, column.value.data(), size, &column.nIndicator) !=
            SQL_SUCCESS)
        {
            display_error();
            return 1;
        }
    }
    return 0;
}

int AVelocisCursor::fetch()
{
    const Client* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    m_bFetchFailed = FALSE;
    if (!pClient || !m_bAllocated)
        return SQL_ERROR;
    int result = pClient->Fetch(m_hStatement);
    if (result == SQL_SUCCESS_WITH_INFO)
        result = SQL_SUCCESS;
    else if (result != SQL_SUCCESS && result != SQL_NO_DATA)
    {
        // The record read here is the fetch's error: it is shown from what was read, since the
        // client hands each record out once.
        const long nativeCode = GetNativeError();
        if (nativeCode == kRowDeliveredCode)
            result = SQL_SUCCESS;
        else
        {
            m_bFetchFailed = TRUE;
            m_nFetchError = nativeCode;
            if (m_bShowErrors && m_pConnection)
                m_pConnection->ShowErrorRecord(m_strErrorState, nativeCode, m_strErrorText);
        }
    }
    if (result != SQL_SUCCESS)
        return result;
    for (int n = 1; n <= m_nColumnCount && n < kMaxBuffers; ++n)
    {
        const ReceiveBuffer& buffer = m_buffers[n];
        if (buffer.pText == nullptr)
            continue;
        const Column& column = m_columns[static_cast<size_t>(n - 1)];
        if (column.nIndicator == SQL_NULL_DATA)
            buffer.pText->Empty();
        else
            StoreValue(buffer.pText, buffer.nSize, column.value.data(),
                       strnlen(column.value.data(), column.value.size()));
    }
    return result;
}

int AVelocisCursor::countFields(AConnection*)
{
    if (!m_bExecuted && execute(0) != 0)
    {
        display_error();
        return 0;
    }
    const Client* pClient = m_pConnection ? m_pConnection->GetClient() : nullptr;
    SQLSMALLINT count = 0;
    if (!pClient || pClient->NumResultCols(m_hStatement, &count) != SQL_SUCCESS)
    {
        display_error();
        return 0;
    }
    return count;
}

void AVelocisCursor::getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize)
{
    const bool inside = nColumn >= 0 && nColumn < static_cast<int>(m_columns.size());
    const Column* pColumn = inside ? &m_columns[static_cast<size_t>(nColumn)] : nullptr;
    if (pName)
        *pName = pColumn ? CString(pColumn->szName) : CString();
    if (pType)
        *pType = pColumn ? pColumn->nSqlType : 0;
    if (pSize)
        *pSize = pColumn ? static_cast<int>(std::min<unsigned long>(pColumn->nColumnSize, 0x7fffffff)) : 0;
}

void AVelocisCursor::display_error()
{
    if (!m_bShowErrors || !m_pConnection)
        return;
    // The client hands each record out once: the one shown stays the statement's error text.
    const long nativeCode = GetNativeError();
    m_pConnection->ShowErrorRecord(m_strErrorState, nativeCode, m_strErrorText);
}

int AVelocisCursor::GetStatus()
{
    return m_nStatus;
}

long AVelocisCursor::GetNativeError()
{
    if (!m_pConnection)
        return 0;
    CString message, state;
    const long nativeCode = m_pConnection->ReadError(m_hStatement, &message, &state);
    if (nativeCode != 0)
    {
        m_strErrorText = message;
        m_strErrorState = state;
    }
    return nativeCode;
}

CString* AVelocisCursor::GetErrorCode()
{
    thread_local CString code;
    long nativeCode = GetNativeError();
    // The fetch read its error's record already: the client hands each record out once.
    if (nativeCode == 0 && m_bFetchFailed)
        nativeCode = m_nFetchError;
    code.Format("%ld", nativeCode);
    return &code;
}

CString* AVelocisCursor::GetErrorText()
{
    thread_local CString text;
    CString message;
    const long nativeCode = m_pConnection ? m_pConnection->ReadError(m_hStatement, &message) : 0;
    text = nativeCode != 0 ? message : m_strErrorText;
    return &text;
}

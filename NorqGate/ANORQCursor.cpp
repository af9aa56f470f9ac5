// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NorqGate: the NORQ cursor: prepare and run at execute, bind every result column as text, copy
// each fetched row into the caller's buffers.
#include "ANORQCursor.h"

#include "ANORQConnection.h"
#include "ADriverFrame.h"
#include "ANORQOdbc.h"

#include <algorithm>

using namespace odbc;

namespace
{
// A value holds at most 4096 characters; its buffer is sized in bytes, room for the longest
// UTF-8 form of them and the terminator. Every column gets room for a number written out in
// full, whatever size the driver describes.
const size_t kValueCharacters = 4096;
const size_t kValueBytes = kValueCharacters * 4 + 1;
const size_t kMinValueBytes = 64;
// The native code some NORQ servers answer a row with; the row is there all the same.
const long kRowWithNotice = 1002;
} // namespace

ANORQCursor::ANORQCursor() = default;

ANORQCursor::ANORQCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    Instantiate(pConnection, pStatement, bShowErrors);
}

ANORQCursor::~ANORQCursor()
{
    if (m_bOpen)
        close();
}

void ANORQCursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    if (m_bOpen)
        close();
    m_bShowErrors = bShowErrors;
    m_buffers.Reset();
    m_hStatement = nullptr;
    m_strStatement = pStatement ? *pStatement : CString();
    m_strError.Empty();
    CString empty;
    if (open(pConnection, &empty) == 0)
        display_error();
}

int ANORQCursor::open(AConnection* pConnection, CString*)
{
    m_nStatus = 0;
    m_pConnection = static_cast<ANORQConnection*>(pConnection);
    // The statement keeps writing into bound buffers until they are unbound.
    if (m_hStatement && !m_columns.IsEmpty())
        SQLFreeStmt(m_hStatement, SQL_UNBIND);
    m_columns.Clear();
    m_nCols = 0;
    m_bPrepared = 0;
    m_nExecuteResult = 0;
    if (m_bOpen || !m_pConnection)
        return 0;
    if (m_pConnection->isConnected() &&
        SQLAllocStmt(m_pConnection->GetConnectionHandle(), &m_hStatement) == SQL_SUCCESS)
    {
        m_bOpen = 1;
        m_nStatus = 1;
    }
    else
        m_hStatement = nullptr;
    m_buffers.Reset();
    return 1;
}

int ANORQCursor::execute(int)
{
    if (m_bPrepared)
        return m_nExecuteResult;
    if (!m_hStatement)
        return 1;
    SQLCHAR* text = reinterpret_cast<SQLCHAR*>(const_cast<char*>(m_strStatement.GetString()));
    if (SQLPrepare(m_hStatement, text, m_strStatement.GetLength()) != SQL_SUCCESS)
    {
        display_error();
        return 1;
    }
    m_bPrepared = 1;
    // The statement runs here, not at the first fetch: a change happens when the caller executes
    // it, whether or not rows are read afterwards. A change matching no rows answers "no data".
    const SQLRETURN result = SQLExecute(m_hStatement);
    if (result == SQL_ERROR || result == SQL_INVALID_HANDLE)
    {
        display_error();
        m_nExecuteResult = 1;
        return 1;
    }
    m_nExecuteResult = GetColumnInformation();
    return m_nExecuteResult;
}

int ANORQCursor::GetColumnInformation()
{
    SQLSMALLINT count = 0;
    if (SQLNumResultCols(m_hStatement, &count) != SQL_SUCCESS)
    {
        display_error();
        return 1;
    }
    m_columns.Reset(count);
    m_nCols = count;
    for (SQLSMALLINT i = 0; i < count; ++i)
    {
        AResultColumns::Column& column = m_columns[i];
        SQLSMALLINT nameLength = 0, nullable = 0;
        if (SQLDescribeCol(m_hStatement, i + 1, reinterpret_cast<SQLCHAR*>(column.name), sizeof(column.name),
                           &nameLength, &column.type, &column.columnSize, &column.decimalDigits,
                           &nullable) != SQL_SUCCESS)
        {
            display_error();
            return 1;
        }
        // The described size of text counts characters, the buffer bytes.
        const size_t bytes = AResultColumns::BufferBytes(column.type, column.columnSize, column.decimalDigits,
                                                         kMinValueBytes, kValueBytes);
        column.type = SQL_C_CHAR;
        char* value = m_columns.Allocate(i, bytes);
        if (SQLBindCol(m_hStatement, i + 1, SQL_C_CHAR, value, static_cast<SQLLEN>(bytes),
                       &column.lengthIndicator) != SQL_SUCCESS)
        {
            display_error();
            return 1;
        }
    }
    return 0;
}

int ANORQCursor::fetch()
{
    m_bFetchFailed = FALSE;
    if (!m_hStatement || !m_bPrepared)
        return SQL_ERROR;
    SQLRETURN result = SQLFetch(m_hStatement);
    // A row with a notice (a value cut to its buffer, say) is still a row.
    if (result == SQL_SUCCESS_WITH_INFO)
        result = SQL_SUCCESS;
    else if (result != SQL_SUCCESS && result != SQL_NO_DATA)
    {
        if (get_error_code() == kRowWithNotice)
            result = SQL_SUCCESS;
        else
        {
            m_bFetchFailed = TRUE;
            display_error();
        }
    }
    if (result != SQL_SUCCESS)
        return result;
    m_columns.StoreRow(m_buffers, kValueCharacters);
    return SQL_SUCCESS;
}

int ANORQCursor::close()
{
    // After a disconnect the driver manager has dropped the statement with the session.
    if (!m_bOpen || !m_hStatement || !m_pConnection || !m_pConnection->isConnected())
        return 0;
    if (SQLFreeStmt(m_hStatement, SQL_DROP) != SQL_SUCCESS)
        return 0;
    m_hStatement = nullptr;
    m_columns.Clear();
    m_nCols = 0;
    m_bOpen = 0;
    return 1;
}

int ANORQCursor::bindPlaceHolder(AConnection*, CString*)
{
    return 1;
}

int ANORQCursor::describeSelect(AConnection*, CString* pBuffer)
{
    return m_buffers.Register(pBuffer);
}

int ANORQCursor::countFields(AConnection*)
{
    if (!m_bPrepared && execute(0) != 0)
    {
        display_error();
        return 0;
    }
    SQLSMALLINT count = 0;
    if (SQLNumResultCols(m_hStatement, &count) != SQL_SUCCESS)
    {
        display_error();
        return 0;
    }
    return count;
}

void ANORQCursor::getFieldInfo(int nColumn, CString* pName, int* pType, int*)
{
    if (nColumn < 0 || nColumn >= m_nCols)
        return;
    if (pName)
        pName->Format("%s", m_columns[nColumn].name);
    if (pType)
        *pType = m_columns[nColumn].type;
}

void ANORQCursor::display_error()
{
    if (m_bShowErrors && m_pConnection)
        m_pConnection->display_error(m_hStatement);
}

int ANORQCursor::GetStatus()
{
    return m_nStatus;
}

long ANORQCursor::ReadDiagnostic(CString* pMessage)
{
    SQLCHAR state[6] = {};
    SQLCHAR message[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!m_hStatement || !Succeeded(SQLGetDiagRec(SQL_HANDLE_STMT, m_hStatement, 1, state, &native, message,
                                                  sizeof(message), &length)))
        return 0;
    if (pMessage)
        pMessage->Format("%s", reinterpret_cast<char*>(message));
    return native;
}

long ANORQCursor::get_error_code()
{
    CString message;
    const long native = ReadDiagnostic(&message);
    m_strError = message;
    return native;
}

CString* ANORQCursor::GetErrorCode()
{
    CString& text = ADriverFrame::ErrorCodeText();
    text.Format("%ld", get_error_code());
    return &text;
}

CString* ANORQCursor::GetErrorText()
{
    CString message;
    const long native = ReadDiagnostic(&message);
    CString& text = ADriverFrame::ErrorText();
    text = native == 0 ? m_strError : message;
    return &text;
}

void ANORQCursor::cancelQuery()
{
    if (m_hStatement && SQLCancel(m_hStatement) != SQL_SUCCESS)
    {
        get_error_code();
        display_error();
    }
}

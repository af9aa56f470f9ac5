// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Db2Gate: the DB2 cursor: one CLI statement handle per cursor, result columns bound to buffers
// of their own and copied as text into the caller's buffers at every fetch.
#include "ADB2Cursor.h"

#include "ADB2Connection.h"
#include "ADriverFrame.h"

#include "core/CStringArray.h"

#include <algorithm>

using namespace db2cli;

namespace
{
// Every column is fetched as text, so numbers need room for a full exponent form. Buffers are
// sized in bytes (a described character may take 4 of them); the largest keeps one huge column
// from taking the memory of the process.
const size_t kMinDataBytes = 64;
const size_t kMaxDataBytes = 4 * 65536;
// The largest column size getFieldInfo reports.
const SQLULEN kMaxReportedSize = 65536;

// The type a column reports through getFieldInfo, from its described SQL type.
short ReportedType(SQLSMALLINT sqlType)
{
    switch (sqlType)
    {
    case 1:
    case 4:
    case 5:
    case 9:
    case 91:
    case 92:
    case 93:
        return SQL_C_CHAR;
    case 6:
    case 7:
        return SQL_C_FLOAT;
    case 8:
        return SQL_C_DOUBLE;
    default:
        return SQL_C_DEFAULT;
    }
}
} // namespace

ADB2Cursor::ADB2Cursor() = default;

ADB2Cursor::ADB2Cursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    Instantiate(pConnection, pStatement, bShowErrors);
}

ADB2Cursor::~ADB2Cursor()
{
    if (m_bOpen && close() == 0)
        display_error();
}

void ADB2Cursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    if (m_bOpen)
        close();
    m_bShowErrors = bShowErrors;
    m_pConnection = static_cast<ADB2Connection*>(pConnection);
    m_bOpen = 0;
    m_buffers.Reset();
    m_strStatement = pStatement ? *pStatement : CString();
    m_columns.Clear();
    if (open(pConnection, pStatement) == 0)
        display_error();
}

int ADB2Cursor::open(AConnection* pConnection, CString* pStatement)
{
    m_nStatus = 0;
    m_bErrorShown = 0;
    if (m_bOpen)
    {
        // The statement may run again: the rows still pending and the column records of the
        // last run go now, on the connection the statement was made on.
        if (m_bExecuted)
        {
            m_pConnection->pSQLFreeStmt(m_hStatement, SQL_CLOSE);
            ReleaseColumns();
        }
        m_bExecuted = 0;
        m_pConnection = static_cast<ADB2Connection*>(pConnection);
        m_strStatement = pStatement ? *pStatement : CString();
        return 0;
    }
    m_pConnection = static_cast<ADB2Connection*>(pConnection);
    m_strStatement = pStatement ? *pStatement : CString();
    m_bExecuted = 0;
    if (!m_pConnection || !m_pConnection->IsComplete() || !m_pConnection->GetConnectionHandle())
        return 0;
    if (m_pConnection->pSQLAllocStmt(m_pConnection->GetConnectionHandle(), &m_hStatement) != SQL_SUCCESS)
    {
        m_hStatement = nullptr;
        return 0;
    }
    m_bOpen = 1;
    m_nStatus = 1;
    return 1;
}

void ADB2Cursor::ReleaseColumns()
{
    // CLI keeps writing into bound buffers until they are unbound.
    if (m_hStatement && !m_columns.IsEmpty())
        m_pConnection->pSQLFreeStmt(m_hStatement, SQL_UNBIND);
    m_columns.Clear();
}

int ADB2Cursor::execute(int)
{
    if (m_bExecuted)
        return 0;
    m_bErrorShown = 0;
    if (!m_bOpen || !m_hStatement)
        return 1;
    const SQLRETURN result = m_pConnection->pSQLExecDirect(
        m_hStatement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(m_strStatement.GetString())),
        m_strStatement.GetLength());
    // A searched UPDATE or DELETE that matched no rows answers "no data", and a statement that ran
    // with a warning "success with information": both ran, and neither is an error.
    if (result != SQL_SUCCESS && result != SQL_SUCCESS_WITH_INFO && result != SQL_NO_DATA)
    {
        display_error();
        return 1;
    }
    SQLLEN rows = 0;
    m_pConnection->pSQLRowCount(m_hStatement, &rows);
    m_nRowCount = static_cast<long>(rows);
    m_bExecuted = 1;
    GetColumnInformation();
    return 0;
}

int ADB2Cursor::Prepare()
{
    if (!m_bOpen || !m_hStatement)
        return 1;
    SQLRETURN result = m_pConnection->pSQLPrepare(
        m_hStatement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(m_strStatement.GetString())),
        m_strStatement.GetLength());
    // Some drivers only parse at the description: ask for it, so errors of names show too.
    SQLSMALLINT count = 0;
    if (result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO)
        result = m_pConnection->pSQLNumResultCols(m_hStatement, &count);
    if (result != SQL_SUCCESS && result != SQL_SUCCESS_WITH_INFO)
    {
        display_error();
        return 1;
    }
    return 0;
}

int ADB2Cursor::GetColumnInformation()
{
    ReleaseColumns();
    PrepareColResult(m_hStatement, m_columns);
    return m_columns.Count();
}

bool ADB2Cursor::PrepareColResult(SQLHANDLE hStatement, AResultColumns& records)
{
    records.Clear();
    SQLSMALLINT count = 0;
    if (m_pConnection->pSQLNumResultCols(hStatement, &count) != SQL_SUCCESS)
    {
        display_error();
        return false;
    }
    records.Reset(count);
    // A column bound before a later one failed must not keep its buffer after they are freed.
    auto fail = [&]()
    {
        display_error();
        m_pConnection->pSQLFreeStmt(hStatement, SQL_UNBIND);
        records.Clear();
        return false;
    };
    for (SQLSMALLINT i = 0; i < count; ++i)
    {
        AResultColumns::Column& column = records[i];
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        if (m_pConnection->pSQLDescribeCol(hStatement, static_cast<SQLUSMALLINT>(i + 1),
                                           reinterpret_cast<SQLCHAR*>(column.name), 31, &nameLength, &type,
                                           &size, &digits, &nullable) != SQL_SUCCESS)
            return fail();
        column.type = ReportedType(type);
        column.columnSize = std::min<SQLULEN>(size, kMaxReportedSize);
        column.decimalDigits = digits;
        // CLI converts every column to text here, whatever type it reports: the caller's buffers
        // take text, and a binary float copied as text would be garbage. The described size of
        // text counts characters; the buffer counts bytes.
        const size_t bytes = AResultColumns::BufferBytes(type, size, digits, kMinDataBytes, kMaxDataBytes);
        char* data = records.Allocate(i, bytes);
        if (m_pConnection->pSQLBindCol(hStatement, static_cast<SQLUSMALLINT>(i + 1), SQL_C_CHAR, data,
                                       static_cast<SQLLEN>(bytes), &column.lengthIndicator) != SQL_SUCCESS)
            return fail();
    }
    return true;
}

int ADB2Cursor::fetch()
{
    m_bErrorShown = 0;
    m_bFetchFailed = FALSE;
    if (!m_bOpen || !m_hStatement)
        return 1;
    const SQLRETURN result = m_pConnection->pSQLFetch(m_hStatement);
    if (result == SQL_NO_DATA)
        return SQL_NO_DATA;
    // A row with a warning (a value cut to its buffer, say) is still a row: ending the caller's
    // loop there would lose the rows after it.
    if (result != SQL_SUCCESS && result != SQL_SUCCESS_WITH_INFO)
    {
        m_bFetchFailed = TRUE;
        display_error();
        return result;
    }
    m_columns.StoreRow(m_buffers);
    return 0;
}

int ADB2Cursor::close()
{
    if (!m_bOpen)
        return 0;
    m_bOpen = 0;
    m_columns.Clear();
    const SQLRETURN result = m_pConnection->pSQLFreeStmt(m_hStatement, SQL_DROP);
    m_hStatement = nullptr;
    return result == SQL_SUCCESS ? 1 : 0;
}

int ADB2Cursor::bindPlaceHolder(AConnection*, CString*)
{
    return 1;
}

int ADB2Cursor::describeSelect(AConnection*, CString* pBuffer)
{
    return m_buffers.Register(pBuffer);
}

int ADB2Cursor::countFields(AConnection*)
{
    if (m_bExecuted)
        return m_columns.Count();
    if (execute(0) != 0)
    {
        display_error();
        return 0;
    }
    return m_columns.Count();
}

void ADB2Cursor::getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize)
{
    if (nColumn < 0 || nColumn >= m_columns.Count())
        return;
    const AResultColumns::Column& column = m_columns[nColumn];
    if (pName)
        pName->Format("%s", column.name);
    if (pType)
        *pType = column.type;
    if (pSize)
        *pSize = static_cast<int>(column.columnSize);
}

void ADB2Cursor::display_error()
{
    if (m_bErrorShown)
        return;
    if (m_pConnection && m_pConnection->IsComplete())
        m_pConnection->HandleError(0, m_hStatement, m_bShowErrors);
    m_bErrorShown = m_bShowErrors;
}

int ADB2Cursor::GetStatus()
{
    return m_nStatus;
}

long ADB2Cursor::get_error_code()
{
    return m_pConnection ? m_pConnection->GetErrorCode() : 0;
}

CString* ADB2Cursor::GetErrorCode()
{
    CString& text = ADriverFrame::ErrorCodeText();
    text.Format("%ld", get_error_code());
    return &text;
}

CString* ADB2Cursor::GetErrorText()
{
    if (!m_pConnection)
        return &ADriverFrame::ErrorText();
    return m_pConnection->GetErrorText();
}

void ADB2Cursor::GetColValueResult(SQLHANDLE hStatement, CStringArray* pOut, int nColumn)
{
    AResultColumns records;
    if (!PrepareColResult(hStatement, records))
        return;
    while (m_pConnection->pSQLFetch(hStatement) == SQL_SUCCESS)
    {
        if (pOut && nColumn >= 0 && nColumn < records.Count())
        {
            CString value;
            value.Format("%s", records[nColumn].data.data());
            pOut->Add(value);
        }
    }
    m_pConnection->pSQLFreeStmt(hStatement, SQL_UNBIND);
}

void ADB2Cursor::cancelQuery()
{
    if (m_hStatement && m_pConnection && m_pConnection->pSQLCancel)
        m_pConnection->pSQLCancel(m_hStatement);
}

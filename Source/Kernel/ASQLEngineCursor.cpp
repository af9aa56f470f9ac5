// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the local SQLite engine's cursor over the SQLite wrapper kit.
#include "Kernel/ASQLEngineCursor.h"

#include "Connection/AConnectionServices.h"
#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/CppSQLiteException.h"

namespace
{
const size_t kMaxBuffers = 10000;
const char kNullText[] = "(null)";
} // namespace

ASQLEngineCursor::ASQLEngineCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
    : m_bShowErrors(bShowErrors)
{
    Instantiate(pConnection, pStatement, bShowErrors);
}

ASQLEngineCursor::~ASQLEngineCursor() = default;

void ASQLEngineCursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    m_buffers.clear();
    m_pQuery.reset();
    m_nStatus = 0;
    auto* connection = static_cast<ASQLEngineConnection*>(pConnection);
    if (!connection)
        return;
    try
    {
        m_db.open(connection->GetDatabasePath());
    }
    catch (const CppSQLiteException& e)
    {
        CString trace;
        trace.Format("ASQLEngineCursor::Instantiate -> %i:%s", e.errorCode(), e.errorMessage());
        AConnectionServices::Trace(trace);
        return;
    }
    m_bFirstRow = 1;
    if (!open(pConnection, pStatement))
    {
        display_error();
        m_nStatus = 0;
    }
    else
        m_nStatus = 1;
    m_bShowErrors = bShowErrors;
}

int ASQLEngineCursor::open(AConnection*, CString* pStatement)
{
    m_pQuery = std::make_unique<CppSQLiteQuery>();
    m_strStatement = pStatement ? *pStatement : CString();
    m_binds.clear();
    m_buffers.clear();
    return m_pQuery ? 1 : 0;
}

int ASQLEngineCursor::bindPlaceHolder(AConnection*, CString* pValue)
{
    m_binds.push_back(pValue);
    return 0;
}

int ASQLEngineCursor::close()
{
    m_pQuery.reset();
    return 1;
}

int ASQLEngineCursor::describeSelect(AConnection*, CString* pBuffer)
{
    if (m_buffers.size() >= kMaxBuffers)
        return 1;
    ASSERT(pBuffer != nullptr);
    ReceiveBuffer buffer;
    buffer.pText = pBuffer;
    buffer.nSize = pBuffer ? pBuffer->GetLength() : 0;
    m_buffers.push_back(buffer);
    return 0;
}

int ASQLEngineCursor::countFields(AConnection*)
{
    return m_pQuery ? m_pQuery->numFields() : 0;
}

void ASQLEngineCursor::getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize)
{
    if (!m_pQuery || nColumn < 0 || nColumn >= m_pQuery->numFields())
        return;
    if (pName)
        *pName = m_pQuery->fieldName(nColumn);
    if (pType)
        *pType = 0;
    if (pSize)
        *pSize = -1;
}

void ASQLEngineCursor::ReportError(int nCode, const CString& message)
{
    CString text;
    text.Format("%i:%s", nCode, message);
    m_strLastError = text;
    AConnectionServices::Trace("ASQLEngineCursor -> " + text);
    if (m_bShowErrors)
        AConnectionServices::WriteOutputText(text);
}

int ASQLEngineCursor::execute(int)
{
    if (!m_pQuery)
        return 1;
    std::vector<CString> values;
    for (const CString* pValue : m_binds)
        values.push_back(pValue ? *pValue : CString());
    try
    {
        *m_pQuery = m_db.execQuery(m_strStatement, values);
        m_bFirstRow = 1;
        return 0;
    }
    catch (const CppSQLiteException& e)
    {
        ReportError(e.errorCode(), e.errorMessage());
        return 1;
    }
}

int ASQLEngineCursor::fetch()
{
    m_bFetchFailed = FALSE;
    if (!m_pQuery)
        return 1;
    try
    {
        if (!m_bFirstRow)
            m_pQuery->nextRow();
    }
    catch (const CppSQLiteException& e)
    {
        m_bFetchFailed = TRUE;
        ReportError(e.errorCode(), e.errorMessage());
        m_bFirstRow = 0;
        return 1;
    }
    m_bFirstRow = 0;
    if (m_pQuery->eof())
        return 1;
    const int fields = m_pQuery->numFields();
    for (int i = 0; i < fields && i < static_cast<int>(m_buffers.size()); ++i)
    {
        if (!m_pQuery->fieldIsNull(i))
            StoreValue(m_buffers[i].pText, m_buffers[i].nSize, m_pQuery->fieldValue(i),
                       static_cast<size_t>(m_pQuery->fieldLength(i)));
        else
            StoreValue(m_buffers[i].pText, m_buffers[i].nSize, kNullText, sizeof(kNullText) - 1);
    }
    return 0;
}

void ASQLEngineCursor::display_error() {}

int ASQLEngineCursor::GetStatus()
{
    return m_nStatus;
}

int ASQLEngineCursor::ExecuteBound(const CString& strValue)
{
    if (!m_pQuery || !m_db.isOpen())
        return 1;
    try
    {
        if (m_pQuery->isCompiled())
            m_pQuery->rerun({strValue});
        else
            *m_pQuery = m_db.execQuery(m_strStatement, {strValue});
        return 0;
    }
    catch (const CppSQLiteException& e)
    {
        ReportError(e.errorCode(), e.errorMessage());
        return 1;
    }
}

int ASQLEngineCursor::ExecDML(const CString& strStatement)
{
    if (!m_db.isOpen())
        return 1;
    try
    {
        m_db.execDML(strStatement);
        return 0;
    }
    catch (const CppSQLiteException& e)
    {
        ReportError(e.errorCode(), e.errorMessage());
        return 1;
    }
}

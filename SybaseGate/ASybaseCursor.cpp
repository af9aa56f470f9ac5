// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SybaseGate: the Sybase cursor: command buffer, one run per statement, results bound as text.
#include "ASybaseCursor.h"

#include "ADriverFrame.h"
#include "ASybaseClient.h"
#include "ASybaseConnection.h"

#include "Connection/AConnectionServices.h"

namespace
{
// Room beyond the caller's buffer size, so a value cut by DB-Library can still be cut again at a
// whole character (ACursor::StoreValue) when it is stored.
constexpr size_t kCharacterSlack = 4;
} // namespace

ASybaseCursor::ASybaseCursor() = default;

ASybaseCursor::ASybaseCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    Instantiate(pConnection, pStatement, bShowErrors);
}

ASybaseCursor::~ASybaseCursor() = default;

void ASybaseCursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    m_bShowErrors = bShowErrors;
    m_buffers.Reset();
    m_strStatement = pStatement ? *pStatement : CString();
    m_nColumns = 0;
    m_bExecuted = 0;
    m_bLongColumns = 0;
    CString none;
    if (open(pConnection, &none) == 0)
        display_error();
}

bool ASybaseCursor::Ready() const
{
    return m_pConnection && m_pConnection->GetClient() && m_pConnection->GetProcess();
}

int ASybaseCursor::open(AConnection* pConnection, CString* pStatement)
{
    m_nStatus = 0;
    m_pConnection = dynamic_cast<ASybaseConnection*>(pConnection);
    if (m_bOpen)
        return 0;
    if (pStatement && !pStatement->IsEmpty())
        m_strStatement = *pStatement;
    if (!Ready())
        return 0;
    m_buffers.Reset();
    m_bound.clear();
    const ASybaseClient& c = *m_pConnection->GetClient();
    DBPROCESS* dbproc = m_pConnection->GetProcess();
    // Whatever an earlier statement left on the process goes: its unread rows, and result sets
    // after the one it read, which would keep the server from taking this one.
    c.canquery(dbproc);
    c.cancel(dbproc);
    if (c.cmd(dbproc, m_strStatement) == FAIL)
        return 0;
    m_bOpen = 1;
    return 1;
}

int ASybaseCursor::close()
{
    if (!m_bOpen)
        return 0;
    if (Ready())
        m_pConnection->GetClient()->canquery(m_pConnection->GetProcess());
    m_bExecuted = 0;
    m_bOpen = 0;
    return 1;
}

int ASybaseCursor::bindPlaceHolder(AConnection*, CString*)
{
    return 1;
}

int ASybaseCursor::describeSelect(AConnection*, CString* pBuffer)
{
    return m_buffers.Register(pBuffer);
}

int ASybaseCursor::countFields(AConnection*)
{
    return m_nColumns;
}

void ASybaseCursor::getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize)
{
    if (!m_bExecuted || nColumn < 0 || nColumn >= m_nColumns || !Ready())
        return;
    const ASybaseClient& c = *m_pConnection->GetClient();
    DBPROCESS* dbproc = m_pConnection->GetProcess();
    if (pName)
    {
        const char* name = c.colname(dbproc, nColumn + 1);
        *pName = name ? name : "";
    }
    if (pType)
        *pType = c.coltype(dbproc, nColumn + 1);
    if (pSize)
        *pSize = c.collen(dbproc, nColumn + 1);
}

int ASybaseCursor::execute(int)
{
    if (m_bExecuted)
        return 0;
    if (!m_bOpen || !Ready())
    {
        display_error();
        return 1;
    }
    const ASybaseClient& c = *m_pConnection->GetClient();
    DBPROCESS* dbproc = m_pConnection->GetProcess();
    if (c.sqlexec(dbproc) == FAIL)
    {
        display_error();
        return 1;
    }
    const RETCODE results = c.results(dbproc);
    if (results == NO_MORE_RESULTS || results == FAIL)
    {
        display_error();
        return 1;
    }
    m_nColumns = c.numcols(dbproc);
    m_bound.clear();
    for (int entry = 1; entry < m_buffers.NextEntry(); ++entry)
    {
        const CString* pBuffer = m_buffers.Entry(entry);
        const size_t size = pBuffer ? static_cast<size_t>(pBuffer->GetLength()) : 0;
        std::vector<char>& bound = m_bound.emplace_back(size + kCharacterSlack + 1, '\0');
        if (c.bind(dbproc, entry, NTBSTRINGBIND, static_cast<DBINT>(bound.size()),
                   reinterpret_cast<BYTE*>(bound.data())) != SUCCEED)
        {
            display_error();
            return 1;
        }
    }
    m_bExecuted = 1;
    return 0;
}

int ASybaseCursor::fetch()
{
    m_bFetchFailed = FALSE;
    if (!Ready())
        return 1;
    const STATUS row = m_pConnection->GetClient()->nextrow(m_pConnection->GetProcess());
    if (row == NO_MORE_ROWS || row == FAIL)
    {
        m_bFetchFailed = row == FAIL;
        return 1;
    }
    if (row == REG_ROW)
        for (size_t column = 0; column < m_bound.size(); ++column)
            m_buffers.Store(static_cast<int>(column), m_bound[column].data());
    return 0;
}

void ASybaseCursor::display_error()
{
    CString text;
    text.Format("Sybase error - %s", ASybaseConnection::LastErrorText());
    AConnectionServices::Trace("ASybaseCursor::display_error -> " + text);
    if (m_bShowErrors)
        ADriverFrame::ShowError(text);
}

int ASybaseCursor::GetStatus()
{
    return m_nStatus;
}

CString* ASybaseCursor::GetErrorCode()
{
    CString& text = ADriverFrame::ErrorCodeText();
    text.Format("%ld", static_cast<long>(ASybaseConnection::LastErrorCode()));
    return &text;
}

CString* ASybaseCursor::GetErrorText()
{
    CString& text = ADriverFrame::ErrorText();
    text = ASybaseConnection::LastErrorText();
    return &text;
}

int ASybaseCursor::cancelQuery()
{
    if (!Ready())
        return FAIL;
    return m_pConnection->GetClient()->cancel(m_pConnection->GetProcess());
}

int ASybaseCursor::get_error_code()
{
    return ASybaseConnection::LastErrorCode();
}

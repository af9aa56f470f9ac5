// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the connection layer: the scripted, recording cursor.
#include "AFakeCursor.h"

#include "AFakeConnection.h"

#include "Connection/AConnectionServices.h"

// Plays back one scripted answer through the usual cursor steps and reports each step to its
// connection. Opening takes the answer for the statement; execute and fetch then work on that
// stored copy, so rules added later have no effect until the cursor is opened again. Binding and
// describing keep the addresses of the caller's strings: execute reads the bound ones and may
// write output values back, and fetch fills the described ones. These strings therefore have to
// outlive the calls that use them.
AFakeCursor::AFakeCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    Instantiate(pConnection, pStatement, bShowErrors);
}

// Yields null for a null connection or one of another type, so the static_cast in open is only
// reached here with a matching object.
ACursor* AFakeCursor::ForFakeConnections(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    return dynamic_cast<AFakeConnection*>(pConnection) ? new AFakeCursor(pConnection, pStatement, bShowErrors)
                                                       : nullptr;
}

AFakeCursor::~AFakeCursor()
{
    if (m_bOpen)
        close();
}

// Old binds, buffers and error texts are cleared before open, because a failing open sets the
// error texts that display_error then shows.
void AFakeCursor::Instantiate(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    m_bShowErrors = bShowErrors;
    m_binds.clear();
    m_buffers.clear();
    m_strErrorCode.Empty();
    m_strErrorText.Empty();
    m_nErrorPosition = -1;
    SetLongColumns(0);
    if (open(pConnection, pStatement) != 0)
        display_error();
}

int AFakeCursor::open(AConnection* pConnection, CString* pStatement)
{
    m_pConnection = static_cast<AFakeConnection*>(pConnection);
    m_strStatement = pStatement ? *pStatement : CString();
    m_bExecuted = false;
    m_nNextRow = 0;
    m_nStatus = 0;
    if (!m_pConnection)
        return 1;
    m_pConnection->Record("open " + m_strStatement);
    m_result = m_pConnection->Answer(m_strStatement);
    // Set before the failure test, so a cursor whose open was scripted to fail still records a
    // "close" later.
    m_bOpen = true;
    if (m_result.failAt == AFakeResult::FAIL_OPEN)
    {
        Fail();
        return 1;
    }
    m_nStatus = 1;
    return 0;
}

void AFakeCursor::Fail()
{
    m_strErrorText = m_result.errorText;
    m_strErrorCode = m_result.errorCode;
    m_nErrorPosition = m_result.errorPosition;
}

// The event is recorded only if the cursor was open, so closing twice leaves one "close" in the
// record.
int AFakeCursor::close()
{
    if (m_pConnection && m_bOpen)
        m_pConnection->Record("close");
    m_bOpen = false;
    m_buffers.clear();
    return 1;
}

int AFakeCursor::bindPlaceHolder(AConnection*, CString* pValue)
{
    if (!m_pConnection || !pValue)
        return 1;
    m_pConnection->Record("bind " + *pValue);
    // Keeps the pointer, not the text: a value changed between bind and execute is executed with
    // the new text, while the "bind" event shows the old one.
    m_binds.push_back(pValue);
    return 0;
}

int AFakeCursor::describeSelect(AConnection*, CString* pBuffer)
{
    if (!m_pConnection || !pBuffer)
        return 1;
    m_pConnection->Record("describe");
    // The string's present length is kept as the buffer size for StoreValue, so the caller has to
    // size it before describing.
    m_buffers.push_back(ReceiveBuffer{pBuffer, pBuffer->GetLength()});
    return 0;
}

int AFakeCursor::countFields(AConnection*)
{
    return static_cast<int>(m_result.columns.size());
}

void AFakeCursor::getFieldInfo(int nColumn, CString* pName, int* pType, int*)
{
    if (nColumn < 0 || nColumn >= static_cast<int>(m_result.columns.size()))
        return;
    if (pName)
        *pName = m_result.columns[nColumn];
    if (pType)
        *pType = nColumn < static_cast<int>(m_result.types.size()) ? m_result.types[nColumn] : 0;
}

int AFakeCursor::execute(int)
{
    if (!m_pConnection || !m_bOpen)
        return 1;
    m_pConnection->Record("execute " + m_strStatement);
    AFakeConnection::Statement executed;
    executed.text = m_strStatement;
    for (CString* bind : m_binds)
        executed.binds.push_back(*bind);
    m_pConnection->RecordExecuted(executed);
    if (m_result.failAt == AFakeResult::FAIL_EXECUTE)
    {
        Fail();
        return 1;
    }
    // Runs after RecordExecuted, so the record holds the values that went in. Pairs go by position
    // up to the shorter list: with three binds and one output value, only the first bind is
    // overwritten.
    for (size_t i = 0; i < m_binds.size() && i < m_result.outputBinds.size(); ++i)
        *m_binds[i] = m_result.outputBinds[i];
    m_bExecuted = true;
    m_nNextRow = 0;
    return 0;
}

// Returns 0 for a row and 1 when there is none; m_bFetchFailed tells an error from a normal end.
// Scripted rows come first, so with two rows and FAIL_FETCH the third fetch is the one that fails.
int AFakeCursor::fetch()
{
    if (!m_pConnection || !m_bExecuted)
        return 1;
    m_pConnection->Record("fetch");
    m_bFetchFailed = FALSE;
    if (m_nNextRow >= m_result.rows.size())
    {
        // A failed fetch, or a blocked one that was cancelled, ends the rows on an error.
        if (m_result.failAt == AFakeResult::FAIL_FETCH ||
            (m_result.bBlocks && m_pConnection->WaitWhileBlocked()))
        {
            Fail();
            m_bFetchFailed = TRUE;
        }
        return 1;
    }
    const std::vector<CString>& row = m_result.rows[m_nNextRow++];
    // Surplus values are dropped, and buffers beyond the end of a short row keep their previous
    // contents.
    for (size_t i = 0; i < row.size() && i < m_buffers.size(); ++i)
        StoreValue(m_buffers[i].pText, m_buffers[i].nSize, row[i], static_cast<size_t>(row[i].GetLength()));
    return 0;
}

// The event is recorded even when errors aren't to be shown.
void AFakeCursor::display_error()
{
    if (m_pConnection)
        m_pConnection->Record("display_error");
    if (m_bShowErrors)
        AConnectionServices::ShowError(m_strErrorText);
}

int AFakeCursor::GetStatus()
{
    return m_nStatus;
}

CString* AFakeCursor::GetErrorCode()
{
    return &m_strErrorCode;
}

CString* AFakeCursor::GetErrorText()
{
    return &m_strErrorText;
}

CString AFakeCursor::GetRowsAffectedText()
{
    return m_bExecuted ? m_result.rowsAffectedText : CString();
}

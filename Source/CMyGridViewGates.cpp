// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the DB2 and NORQ members of CMyGridView (see CMyGridView.h). Their helpers
// (ADB2Util, ANORQUtil) open the result cursor on the column buffers of the document's SQL
// editor; the row fetchers copy each fetched row from there into the view's buffers. Also the
// release of the result cursors of the kinds kept in the view's per-kind files.
#include "CMyGridView.h"

#include "CSampleView.h"
#include "DBUtilities/ADB2Util.h"
#include "DBUtilities/ANORQUtil.h"
#include "Kernel/AArchiverCursor.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"
#include "Kernel/AIngresCursor.h"
#include "Kernel/AMSSQLCursor.h"
#include "Kernel/AOracleCursor.h"
#include "Kernel/AVelocisCursor.h"

BOOL CMyGridView::OpenGateResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    CString statement(sql);
    CString entered(m_strSql);
    int nColumns = 0;
    ACursor* pCursor = m_nFetchKind == DBKIND_DB2
                           ? ADB2Util().OpenGridCursor(this, pConnection, &statement, &entered, &nColumns,
                                                       &m_nIdentityColumns)
                           : ANORQUtil().OpenGridCursor(this, pConnection, &statement, &entered, &nColumns,
                                                        &m_nIdentityColumns);
    if (pCursor == nullptr)
    {
        // The helper has written the error to the output bar and the editor's result status.
        CSampleView* pEditor = GetEditorView();
        const CString error = pEditor ? pEditor->GetResultStatus() : CString();
        return ReportStatusFailed(error);
    }
    (m_nFetchKind == DBKIND_DB2 ? m_pDB2Cursor : m_pNORQCursor) = pCursor;
    CSampleView* pEditor = GetEditorView();
    m_nColumnType[0] = kText;
    for (int i = 1; i <= nColumns + m_nIdentityColumns && i < kMaxColumns; ++i)
    {
        m_nColumnType[i] = pEditor ? pEditor->GetColumnCategory(i) : kOther;
        m_strColumnName[i] = pEditor ? pEditor->GetColumnName(i) : CString();
        m_strColumnName[i].TrimRight();
    }
    RunOnViewThread([this] { SetStatusText(); });
    *pColumnCount = std::min(nColumns, kMaxColumns - 1);
    return TRUE;
}

BOOL CMyGridView::FetchDB2Row()
{
    return FetchGateRow(m_pDB2Cursor);
}

BOOL CMyGridView::FetchNORQRow()
{
    return FetchGateRow(m_pNORQCursor);
}

BOOL CMyGridView::FetchGateRow(ACursor* pCursor)
{
    if (pCursor == nullptr || pCursor->fetch() != 0)
        return FALSE;
    if (CSampleView* pEditor = GetEditorView())
        for (int i = 1; i <= m_nColumnCount + m_nIdentityColumns && i < kMaxColumns; ++i)
            m_strColumnValue[i] = *pEditor->GetColumnBuffer(i);
    return TRUE;
}

void CMyGridView::ReleaseOtherCursors()
{
    auto release = [](auto*& pCursor)
    {
        if (pCursor)
        {
            if (pCursor->GetStatus())
                pCursor->close();
            delete pCursor;
            pCursor = nullptr;
        }
    };
    release(m_pOracleCursor);
    release(m_pMSSQLCursor);
    release(m_pVelocisCursor);
    release(m_pIngresCursor);
    release(m_pAnalyticCursor);
    release(m_pArchiverCursor);
    release(m_pDB2Cursor);
    release(m_pNORQCursor);
}

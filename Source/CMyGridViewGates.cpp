// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the DB2 and NORQ members of CMyGridView (see CMyGridView.h). Their helpers
// (ADB2Util, ANORQUtil) open the result cursor on the column buffers of the document's SQL
// editor; the row fetchers copy each fetched row from there into the view's buffers.
#include "CMyGridView.h"

#include "CSampleView.h"
#include "DBUtilities/ADB2Util.h"
#include "DBUtilities/ANORQUtil.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"

#include <algorithm>

namespace
{
// The result grid's cursor of the driver library, opened by its helper U.
template <class U>
ACursor* OpenGridCursorOf(CMyGridView* pView, AConnection* pConnection, CString* pStatement,
                          CString* pEntered, int* pColumnCount, int* pAddedCount)
{
    return U().OpenGridCursor(pView, pConnection, pStatement, pEntered, pColumnCount, pAddedCount);
}
} // namespace

BOOL CMyGridView::OpenDB2Result(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    return OpenGateResult(&OpenGridCursorOf<ADB2Util>, pConnection, sql, pColumnCount);
}

BOOL CMyGridView::OpenNORQResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    return OpenGateResult(&OpenGridCursorOf<ANORQUtil>, pConnection, sql, pColumnCount);
}

BOOL CMyGridView::OpenGateResult(GridCursorOpener pOpen, AConnection* pConnection, const CString& sql,
                                 int* pColumnCount)
{
    CString statement(sql);
    CString entered(m_strSql);
    int nColumns = 0;
    ACursor* pCursor = pOpen(this, pConnection, &statement, &entered, &nColumns, &m_nIdentityColumns);
    if (pCursor == nullptr)
    {
        // The helper has written the error to the output bar and the editor's result status.
        CSampleView* pEditor = GetEditorView();
        const CString error = pEditor ? pEditor->GetResultStatus() : CString();
        return ReportStatusFailed(error);
    }
    SetResultCursor(pCursor);
    CSampleView* pEditor = GetEditorView();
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
    return FetchGateRow();
}

BOOL CMyGridView::FetchNORQRow()
{
    return FetchGateRow();
}

BOOL CMyGridView::FetchGateRow()
{
    if (m_pCursor->fetch() != 0)
        return FALSE;
    if (CSampleView* pEditor = GetEditorView())
        for (int i = 1; i <= m_nColumnCount + m_nIdentityColumns && i < kMaxColumns; ++i)
            m_strColumnValue[i] = *pEditor->GetColumnBuffer(i);
    return TRUE;
}

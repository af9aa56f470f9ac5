// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the SAND Analytic Server and Searchable Archiver members of CMyGridView (see
// CMyGridView.h). Both kinds share the opener and the row fetcher (the Archiver's cursor derives
// from the Analytic Server's).
#include "ResultView/CMyGridView.h"

#include "Connection/ACursor.h"

namespace
{
constexpr UINT kAnalyticProcessed = 1902; // "Sand Analytic Server statement processed ..."
constexpr UINT kArchiverProcessed = 1935; // "Sand Searchable Archive statement processed ..."
} // namespace

int CMyGridView::SandColumnType(int nType)
{
    switch (nType)
    {
    case 6:
    case 9:
        return kText;
    case 1:
    case 2:
    case 3:
    case 8:
    case 15:
    case 21:
    case 22:
    case 23:
        return kNumber;
    case 4:
    case 7:
    case 11:
        return kDate;
    default:
        return kOther;
    }
}

BOOL CMyGridView::OpenAnalyticResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    return OpenSandResult(pConnection, sql, pColumnCount, kAnalyticProcessed);
}

BOOL CMyGridView::OpenArchiverResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    return OpenSandResult(pConnection, sql, pColumnCount, kArchiverProcessed);
}

BOOL CMyGridView::OpenSandResult(AConnection* pConnection, const CString& sql, int* pColumnCount,
                                 UINT nProcessedText)
{
    CString statement = LineBreaksToBlanks(sql);
    ACursor* pCursor = MakeResultCursor(pConnection, statement, FALSE);
    if (!pCursor)
        return FALSE;
    if (!pCursor->GetStatus() || pCursor->execute(0) != 0)
    {
        const CString error = *pCursor->GetErrorText();
        return ReportRunFailedPending(error, error);
    }
    int nColumns = 0;
    if (!CountResultColumns(pCursor, pConnection, nColumns))
        return FALSE;
    DescribeColumns(pCursor, nColumns, &SandColumnType);
    ReportRunDonePending(nProcessedText);
    *pColumnCount = nColumns - m_nIdentityColumns;
    return TRUE;
}

BOOL CMyGridView::FetchAnalyticRow()
{
    return FetchSandRow();
}

BOOL CMyGridView::FetchArchiverRow()
{
    return FetchSandRow();
}

BOOL CMyGridView::FetchSandRow()
{
    return m_pCursor->fetch() == 0;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the Ingres members of CMyGridView (see CMyGridView.h): the opener (the session's
// read lock set first) and the row fetcher.
#include "ResultView/CMyGridView.h"

#include "DBUtilities/AIngresUtil.h"
#include "Connection/ACursor.h"

namespace
{
constexpr UINT kIngresProcessed = 1799; // "Ingres statement processed ..."
} // namespace

int CMyGridView::IngresColumnType(int nType)
{
    switch (nType)
    {
    case -1:
    case 11:
    case 20:
    case 21:
    case 24:
    case 32:
    case 37:
        return kText;
    case 5:
    case 10:
    case 12:
    case 23:
    case 30:
    case 31:
        return kNumber;
    case 3:
        return kDate;
    case 22:
    case 25:
        return kLong;
    default:
        return kOther;
    }
}

BOOL CMyGridView::OpenIngresResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    AIngresUtil().SetReadLock(pConnection, "SHARED");
    CString statement(sql);
    // A failure of the statement is shown as it is sent.
    ACursor* pCursor = MakeResultCursor(pConnection, statement, TRUE);
    if (!pCursor)
        return FALSE;
    CString error;
    if (!ExecuteResult(pCursor, error))
        return error.IsEmpty() ? FALSE : ReportStatusFailed(error);
    int nColumns = 0;
    if (!CountResultColumns(pCursor, pConnection, nColumns))
        return FALSE;
    if (nColumns == 0)
        pCursor->close();
    DescribeColumns(pCursor, nColumns, &IngresColumnType);
    ReportRunDone(kIngresProcessed);
    *pColumnCount = nColumns - m_nIdentityColumns;
    return TRUE;
}

BOOL CMyGridView::FetchIngresRow()
{
    return m_pCursor->fetch() == 0;
}

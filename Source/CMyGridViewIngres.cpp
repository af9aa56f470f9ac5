// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the Ingres members of CMyGridView (see CMyGridView.h): the opener (the session's
// read lock set first) and the row fetcher.
#include "CMyGridView.h"

#include "DBUtilities/AIngresUtil.h"
#include "DBUtilities/AUtil.h"
#include "Connection/ACursor.h"

#include <algorithm>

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
    ACursor* pCursor = AUtil().CreateCursor(pConnection, &statement, TRUE);
    if (!pCursor)
        return FALSE;
    SetResultCursor(pCursor);
    m_nColumnType[0] = kText;
    if (pCursor->execute(0) != 0)
    {
        const CString error = *pCursor->GetErrorText();
        pCursor->close();
        if (!error.IsEmpty())
            return ReportStatusFailed(error);
        return FALSE;
    }
    const int nColumns = std::max(pCursor->countFields(pConnection), 0);
    if (nColumns == 0)
        pCursor->close();
    if (nColumns >= kMaxColumns)
    {
        pCursor->close();
        RefuseWideResult(nColumns);
        return FALSE;
    }
    DescribeColumns(pCursor, nColumns, &IngresColumnType);
    ReportRunDone(kIngresProcessed);
    *pColumnCount = nColumns - m_nIdentityColumns;
    return TRUE;
}

BOOL CMyGridView::FetchIngresRow()
{
    return m_pCursor->fetch() == 0;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the InterBase (Firebird) members of CMyGridView (see CMyGridView.h): the
// classifier (preparing tells the columns without running the statement), the opener, the row
// fetcher and the classification of the client's SQL types.
#include "ResultView/CMyGridView.h"

#include "DBUtilities/AUtil.h"
#include "Connection/ACursor.h"
#include "Kernel/AInterbaseConnection.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{
constexpr UINT kInterbaseProcessed = 322;
} // namespace

int CMyGridView::InterbaseColumnType(int nType)
{
    switch (nType & ~1)
    {
    case 448: // VARYING
    case 452: // TEXT
    case 520: // BLOB
        return kText;
    case 480: // DOUBLE
    case 482: // FLOAT
    case 496: // LONG
    case 500: // SHORT
    case 530: // D_FLOAT
    case 540: // ARRAY
    case 550: // QUAD
    case 580: // INT64
        return kNumber;
    case 510: // TIMESTAMP
    case 560: // TIME
    case 570: // DATE
        return kDate;
    default:
        return kOther;
    }
}

int CMyGridView::GetInterbaseColumnCount(AConnection* pConnection, const CString& sql)
{
    // Preparing tells the columns without running the statement.
    CString text = LineBreaksToBlanks(sql);
    std::unique_ptr<ACursor> probe(AUtil().CreateCursor(pConnection, &text, FALSE));
    if (!probe)
        return 0;
    const int nColumns = probe->countFields(pConnection);
    probe->close();
    return std::max(nColumns, 0);
}

BOOL CMyGridView::OpenInterbaseResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    CString statement = LineBreaksToBlanks(sql);
    ACursor* pCursor = MakeResultCursor(pConnection, statement, FALSE);
    if (!pCursor)
        return FALSE;
    const int code = atoi(*pCursor->GetErrorCode());
    if (code > 0 && code != 100)
        pCursor->display_error();
    CString error;
    if (!ExecuteResult(pCursor, error))
        return ReportRunFailed(error);
    int nColumns = 0;
    if (!CountResultColumns(pCursor, pConnection, nColumns))
        return FALSE;
    // The statement has run; the run still holds the connection while its columns are bound.
    if (auto* pInterbase = dynamic_cast<AInterbaseConnection*>(pConnection))
        pInterbase->ChangeBusy(BUSY_EXECUTING, BUSY_HELD);
    DescribeColumns(pCursor, nColumns, &InterbaseColumnType);
    const int after = atoi(*pCursor->GetErrorCode());
    if (after >= 1 && after != 100)
        return ReportRunFailed(*pCursor->GetErrorText());
    ReportRunDone(kInterbaseProcessed);
    *pColumnCount = nColumns - m_nIdentityColumns;
    return TRUE;
}

BOOL CMyGridView::FetchInterbaseRow()
{
    return m_pCursor->fetch() == 0;
}

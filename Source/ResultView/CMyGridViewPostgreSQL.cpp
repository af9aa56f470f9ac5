// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the PostgreSQL members of CMyGridView (see CMyGridView.h): the opener (a SELECT's
// row identity tried on a cursor of its own, the columns told by the executed cursor), the row
// fetcher and the classification of the server's type OIDs.
#include "ResultView/CMyGridView.h"

#include "Connection/ACursor.h"
#include "Kernel/APostgreSQLConnection.h"

namespace
{
constexpr UINT kPostgreSQLProcessed = 999;
} // namespace

int CMyGridView::PostgreSQLColumnType(int nTypeOid)
{
    switch (nTypeOid)
    {
    case 20:   // int8
    case 21:   // int2
    case 23:   // int4
    case 26:   // oid
    case 700:  // float4
    case 701:  // float8
    case 790:  // money
    case 1700: // numeric
        return kNumber;
    case 1082: // date
    case 1083: // time
    case 1114: // timestamp
    case 1184: // timestamptz
    case 1186: // interval
    case 1266: // timetz
        return kDate;
    case 18:   // char
    case 19:   // name
    case 25:   // text
    case 1042: // bpchar
    case 1043: // varchar
        return kText;
    case 17: // bytea
        return kLong;
    default:
        return kOther;
    }
}

BOOL CMyGridView::OpenPostgreSQLResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    CString statement(sql);
    // Only a SELECT can carry a row identity; anything else goes to the server at once.
    ACursor* pCursor = MakeResultCursor(pConnection, statement, FALSE, kIdentityThroughProbe);
    if (!pCursor)
        return FALSE;
    CString error;
    if (!ExecuteResult(pCursor, error))
        return ReportRunFailed(error);
    ReportRunDone(kPostgreSQLProcessed);
    // The executed cursor tells its columns (a SELECT fetches its first block of rows for that).
    const int nColumns = pCursor->countFields(pConnection);
    // The statement has run; the run still holds the connection while its columns are bound.
    if (auto* pPostgreSQL = dynamic_cast<APostgreSQLConnection*>(pConnection))
        pPostgreSQL->ChangeBusy(BUSY_EXECUTING, BUSY_HELD);
    // The first block of rows failed (a value the server could not compute): no result to show.
    if (pCursor->HasFetchFailed())
    {
        const CString error = pCursor->GetErrorMessage();
        pCursor->close();
        return ReportRunFailed(error);
    }
    if (nColumns >= kMaxColumns)
    {
        pCursor->close();
        RefuseWideResult(nColumns);
        return FALSE;
    }
    DescribeColumns(pCursor, nColumns, &PostgreSQLColumnType);
    *pColumnCount = nColumns - m_nIdentityColumns;
    return TRUE;
}

BOOL CMyGridView::FetchPostgreSQLRow()
{
    // The row number is written when the row is copied (ReadRows).
    return m_pCursor->fetch() == 0;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the MySQL members of CMyGridView (see CMyGridView.h): the classifier (a USE goes
// to the session first), the opener (the result read as it comes), the row fetcher and the
// classification of the client's type codes.
#include "ResultView/CMyGridView.h"

#include "DBUtilities/AMySqlUtil.h"
#include "Connection/ACursor.h"
#include "Kernel/AMySqlConnection.h"

namespace
{
constexpr UINT kMySqlProcessed = 317;
} // namespace

int CMyGridView::MySqlColumnType(int nType)
{
    switch (nType)
    {
    case 246: // NEWDECIMAL
        return kNumber;
    case 14: // NEWDATE
        return kDate;
    case 15: // VARCHAR
    case 16: // BIT
        return kText;
    default:
    {
        const int category = AMySqlUtil().GetTypeCategory(nType, nullptr);
        return category == 1 || category == 2 || category == 3 ? category : kOther;
    }
    }
}

int CMyGridView::GetMySqlColumnCount(AConnection* pConnection, const CString& sql)
{
    CString text(sql);
    text.Replace("\r\n", " ");
    text.Replace('\n', ' ');
    text.TrimLeft();
    if (text.IsEmpty())
        return 0;
    CString head = text.Left(3);
    head.MakeUpper();
    if (head == "USE")
    {
        CString database = text.Mid(4);
        database.Trim();
        if (auto* pMySql = dynamic_cast<AMySqlConnection*>(pConnection))
            pMySql->UseDatabase(database);
    }
    return 1;
}

BOOL CMyGridView::OpenMySqlResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    // The private connection stays open (an open transaction stays with it); the previous
    // result was freed by ReleaseCursors.
    CString statement(sql);
    ACursor* pCursor = MakeResultCursor(pConnection, statement, FALSE, kIdentityThroughProbe);
    if (!pCursor)
        return FALSE;
    if (const ServerKind* pKind = FetchKind(); pKind && pKind->pStreamResult)
        pKind->pStreamResult(pCursor);
    if (!pCursor->GetStatus())
    {
        CString text;
        text.Format("MySql %s - %s", pCursor->GetErrorCode()->GetString(),
                    pCursor->GetErrorText()->GetString());
        return ReportRunFailedPending(text, *pCursor->GetErrorText());
    }
    const int nColumns = pCursor->countFields(pConnection);
    if (nColumns >= kMaxColumns)
    {
        RefuseWideResult(nColumns);
        return FALSE;
    }
    DescribeColumns(pCursor, nColumns, &MySqlColumnType);
    if (pCursor->execute(0) != 0)
    {
        const CString error = *pCursor->GetErrorText();
        return ReportRunFailed(error);
    }
    ReportRunDone(kMySqlProcessed);
    *pColumnCount = nColumns - m_nIdentityColumns;
    return TRUE;
}

BOOL CMyGridView::FetchMySqlRow()
{
    return m_pCursor->fetch() == 0;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the Birdstep RDM (Velocis) members of CMyGridView (see CMyGridView.h): the
// classifier, the opener (every column shown as type 99) and the row fetcher.
#include "ResultView/CMyGridView.h"

#include "Connection/ACursor.h"

namespace
{
constexpr UINT kVelocisProcessed = 764; // "Birdstep RDM(Velocis) statement processed ..."
} // namespace

int CMyGridView::GetVelocisColumnCount(AConnection*, const CString& sql)
{
    // The statement runs once, in the browse thread; its columns come from that cursor.
    const CString text = LineBreaksToBlanks(sql);
    return StatementBeginsWith(text, "SELECT") || StatementBeginsWith(text, "EXEC") ? 1 : 0;
}

BOOL CMyGridView::OpenVelocisResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    CString statement = LineBreaksToBlanks(sql);
    ACursor* pCursor = MakeResultCursor(pConnection, statement, FALSE);
    if (!pCursor)
        return FALSE;
    if (!pCursor->GetStatus())
        return ReportStatusFailed(*pCursor->GetErrorText());
    // Executing binds the result's columns; the statement runs once.
    CString error;
    if (!ExecuteResult(pCursor, error))
        return ReportStatusFailed(error);
    int nColumns = 0;
    if (!CountResultColumns(pCursor, pConnection, nColumns))
        return FALSE;
    DescribeColumns(pCursor, nColumns, nullptr);
    ReportRunDonePending(kVelocisProcessed);
    *pColumnCount = nColumns - m_nIdentityColumns;
    return TRUE;
}

BOOL CMyGridView::FetchVelocisRow()
{
    // The cursor counts a row the client delivers with a warning as a row (0).
    return m_pCursor->fetch() == 0;
}

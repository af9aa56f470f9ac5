// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the SAND Analytic Server and Searchable Archiver members of CMyGridView (see
// CMyGridView.h). Both kinds share the opener and the row fetcher over the Analytic cursor, from
// which the Archiver's derives.
#include "CMyGridView.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Kernel/AAnalyticCursor.h"
#include "Kernel/AArchiverCursor.h"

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
    // The member keeps the cursor after a failed open too; FetchAnalyticRow reads its rows from
    // this same object.
    m_pAnalyticCursor = new AAnalyticCursor();
    return OpenSandResult(m_pAnalyticCursor, pConnection, sql, pColumnCount, kAnalyticProcessed);
}

BOOL CMyGridView::OpenArchiverResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    m_pArchiverCursor = new AArchiverCursor();
    return OpenSandResult(m_pArchiverCursor, pConnection, sql, pColumnCount, kArchiverProcessed);
}

BOOL CMyGridView::OpenSandResult(AAnalyticCursor* pCursor, AConnection* pConnection, const CString& sql,
                                 int* pColumnCount, UINT nProcessedText)
{
    CString statement = LineBreaksToBlanks(sql);
    pCursor->Instantiate(pConnection, &statement, FALSE);
    m_nColumnType[0] = kText;
    // Shared exit for a statement that could not be prepared or run. The lambda for the view's
    // thread holds the error text by reference, so RunOnViewThread must have finished it before
    // this one returns. The FALSE result lets the caller return the call directly.
    auto fail = [this, pCursor]
    {
        const CString error = *pCursor->GetErrorText();
        RunOnViewThread(
            [this, &error]
            {
                auto* pApp = dynamic_cast<CTarvikApp*>(AfxGetApp());
                if (CMainFrame* pMain = pApp ? pApp->GetMainFrame() : nullptr)
                    pMain->SetCompileErrorsPending(TRUE);
                WriteOutput(error);
                SetStatusText(error, TRUE);
            });
        return FALSE;
    };
    // A cursor whose status is already false after Instantiate is not executed. Both failures take
    // their text from the cursor.
    if (!pCursor->GetStatus() || pCursor->execute(0) != 0)
        return fail();
    const int nColumns = std::max(pCursor->countFields(pConnection), 0);
    // Columns are numbered from 1, slot 0 being set above, so the widest result accepted has
    // kMaxColumns - 1 fields, identity columns included.
    if (nColumns >= kMaxColumns)
    {
        pCursor->close();
        RefuseWideResult(nColumns);
        return FALSE;
    }
    DescribeColumns(pCursor, nColumns, &SandColumnType);
    ReportRunDonePending(nProcessedText);
    *pColumnCount = nColumns - m_nIdentityColumns;
    return TRUE;
}

BOOL CMyGridView::FetchAnalyticRow()
{
    return FetchSandRow(m_pAnalyticCursor);
}

BOOL CMyGridView::FetchArchiverRow()
{
    return FetchSandRow(m_pArchiverCursor);
}

// There are three outcomes but two results: a fetch of 0 is a row and gives TRUE; a nonzero fetch
// gives FALSE, and HasFetchFailed separates an error, which is written to the output, from the
// plain end of the rows, which stays silent.
BOOL CMyGridView::FetchSandRow(AAnalyticCursor* pCursor)
{
    if (!pCursor)
        return FALSE;
    if (pCursor->fetch() == 0)
        return TRUE;
    if (pCursor->HasFetchFailed())
    {
        const CString error = *pCursor->GetErrorText();
        RunOnViewThread([this, &error] { WriteOutput(error); });
    }
    return FALSE;
}

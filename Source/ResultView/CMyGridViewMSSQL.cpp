// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the SQL Server members of CMyGridView (see CMyGridView.h): the classifier (the
// editor's database and QUOTED_IDENTIFIER switch go to the session first), the opener and the row
// fetcher.
#include "ResultView/CMyGridView.h"

#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AMSSqlUtil.h"
#include "Connection/ACursor.h"
#include "Kernel/AMSSQLConnection.h"

#include <cstdlib>

namespace
{
constexpr UINT kMSSQLProcessed = 1063; // "MSSQL Server statement processed ..."
} // namespace

int CMyGridView::MSSQLColumnType(int nType)
{
    const int kind = AMSSqlUtil::TypeCodeToColumnKind(static_cast<unsigned>(nType));
    return kind == kText || kind == kNumber || kind == kDate ? kind : kOther;
}

int CMyGridView::GetMSSQLColumnCount(AConnection* pConnection, const CString& sql)
{
    CString text = LineBreaksToBlanks(sql);
    text.TrimLeft();
    if (text.IsEmpty())
        return 0;
    CSampleView* pEditor = GetEditorView();
    const bool bExec = StatementBeginsWith(text, "EXEC");
    if (StatementBeginsWith(text, "SELECT") || StatementBeginsWith(text, "DBCC") || bExec)
    {
        CString database = pEditor ? pEditor->GetDatabase() : CString();
        if (database.IsEmpty())
            database = "master";
        if (auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(pConnection))
        {
            pMSSQL->UseDatabase(database);
            AMSSqlUtil().SetQuotedIdentifier(pConnection, pEditor ? pEditor->GetQuotedIdentifier() : 0);
        }
        // The statement runs once, in the browse thread; its columns come from that cursor.
        return 1;
    }
    CString head = text.Left(3);
    head.MakeUpper();
    if (head == "USE" && pEditor)
    {
        CString database = text.Mid(4);
        database.Trim();
        pEditor->SetDatabase(database);
    }
    return 0;
}

BOOL CMyGridView::OpenMSSQLResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    CString statement = AMSSqlUtil::BuildExecStatement(pConnection, sql, 0);
    // The row identity rewrites the statement before the cursor opens it (all rows of a batch,
    // not its single-row form).
    ACursor* pCursor = MakeResultCursor(pConnection, statement, FALSE, kIdentityThroughCursor);
    if (!pCursor)
        return FALSE;
    if (atoi(*pCursor->GetErrorCode()) != 0)
        pCursor->display_error();
    if (pCursor->execute(0) != 0)
    {
        auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(pConnection);
        CString error = pMSSQL ? pMSSQL->GetLastMessageText() : CString();
        if (error.IsEmpty())
            error = *pCursor->GetErrorText();
        pCursor->close();
        return ReportStatusFailed(error);
    }
    int nColumns = 0;
    if (!CountResultColumns(pCursor, pConnection, nColumns))
        return FALSE;
    DescribeColumns(pCursor, nColumns, &MSSQLColumnType);
    ReportRunDone(kMSSQLProcessed);
    *pColumnCount = nColumns - m_nIdentityColumns;
    return TRUE;
}

BOOL CMyGridView::FetchMSSQLRow()
{
    return m_pCursor->fetch() == 0;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the Oracle members of CMyGridView (see CMyGridView.h): the classifier, the opener
// (the session's date format first; describe into the view's buffers, then execute), the row
// fetcher and the error position.
#include "ResultView/CMyGridView.h"

#include "Services/AMainFrameServices.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Connection/ACursor.h"
#include "Kernel/AOracleConnection.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{
constexpr UINT kOracleProcessed = 318;     // "Oracle statement processed ..."
constexpr int kNotPrepared = 24337;        // ORA-24337: statement handle not prepared
constexpr int kFetchedColumnIsNull = 1405; // a NULL value without indicator: still a row

// The cursor's Oracle error code (its GetErrorCode is the number's text).
int ErrorCodeOf(ACursor* pCursor)
{
    return atoi(*pCursor->GetErrorCode());
}
} // namespace

int CMyGridView::OracleColumnType(int nType)
{
    switch (nType)
    {
    case 1:   // VARCHAR2
    case 96:  // CHAR
    case 109: // named type
        return kText;
    case 2: // NUMBER
        return kNumber;
    case 12: // DATE
        return kDate;
    case 8:   // LONG
    case 112: // CLOB
    case 113: // BLOB
        return kLong;
    default:
        return kOther;
    }
}

int CMyGridView::GetOracleColumnCount(AConnection* pConnection, const CString& sql)
{
    const CString copy = LineBreaksToBlanks(AOracleUtil::RemoveLineComments(sql));
    if (!StatementBeginsWith(copy, "SELECT") || pConnection == nullptr)
        return 0;
    // Describing tells the columns without running the statement.
    CString statement(sql);
    std::unique_ptr<ACursor> probe(AUtil().CreateCursor(pConnection, &statement, FALSE));
    if (!probe)
        return 0;
    const int nColumns = probe->countFields(pConnection);
    probe->close();
    return nColumns;
}

BOOL CMyGridView::OpenOracleResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    AOracleUtil().SetSessionDateFormat(dynamic_cast<AOracleConnection*>(pConnection));
    CString statement(sql);
    // The row identity rewrites the statement before the cursor opens it.
    ACursor* pCursor = MakeResultCursor(pConnection, statement, FALSE, kIdentityThroughCursor);
    if (!pCursor)
        return FALSE;
    CString kept;
    if (ErrorCodeOf(pCursor) != 0)
    {
        kept = *pCursor->GetErrorText();
        pCursor->display_error();
    }
    // The prepared cursor describes a SELECT's columns (the identity columns first); anything
    // else has none.
    const CString copy = LineBreaksToBlanks(AOracleUtil::RemoveLineComments(m_strSql));
    const int nColumns = StatementBeginsWith(copy, "SELECT") ? pCursor->countFields(pConnection) : 0;
    if (nColumns >= kMaxColumns)
    {
        pCursor->close();
        RefuseWideResult(nColumns);
        return FALSE;
    }
    for (int i = 1; i <= nColumns; ++i)
    {
        CString name;
        int type = 0;
        int length = 0;
        pCursor->getFieldInfo(i, &name, &type, &length);
        m_nColumnType[i] = OracleColumnType(type);
        m_strColumnName[i] = name;
        BindColumn(pCursor, i);
    }
    if (pCursor->execute(0) != 0)
    {
        const int code = ErrorCodeOf(pCursor);
        CString error = *pCursor->GetErrorText();
        if (code == kNotPrepared && !kept.IsEmpty())
            error = kept;
        const int nOffset = pCursor->GetErrorPosition();
        RunOnViewThread(
            [this, &error, nOffset]
            {
                if (AMainFrameServices* pMain = TarvikMainFrame())
                    pMain->SetCompileErrorsPending(TRUE);
                WriteOutput(error);
                SetStatusText(error, TRUE);
                ShowOracleErrorPosition(nOffset);
            });
        return FALSE;
    }
    ReportRunDone(kOracleProcessed);
    *pColumnCount = std::max(nColumns - m_nIdentityColumns, 0);
    return TRUE;
}

void CMyGridView::ShowOracleErrorPosition(int nOffset)
{
    CSampleView* pEditor = GetEditorView();
    if (pEditor == nullptr || nOffset < 0)
        return;
    // The statement is the editor's selection or its whole text: the offset counts from the
    // selection's start (from the text's start without a selection).
    CPoint start(0, 0);
    if (pEditor->IsSelection())
    {
        CPoint end;
        pEditor->GetSelection(start, end);
    }
    const CString& sql = m_strLastSql;
    int nLine = start.y;
    int nColumn = start.x;
    for (int i = 0; i < nOffset && i < sql.GetLength(); ++i)
    {
        if (sql[i] == '\n')
        {
            ++nLine;
            nColumn = 0;
        }
        else if (sql[i] != '\r')
            ++nColumn;
    }
    CString line;
    CString column;
    line.Format("%i", nLine + 1);
    column.Format("%i", nColumn + 1);
    pEditor->GoToPosition(CString(), CString(), CString(), line, column);
}

BOOL CMyGridView::FetchOracleRow()
{
    if (m_pCursor->fetch() == 0)
        return TRUE;
    // A NULL value the client could not flag (ORA-01405) still makes a row.
    return m_pCursor->HasFetchFailed() && ErrorCodeOf(m_pCursor) == kFetchedColumnIsNull;
}

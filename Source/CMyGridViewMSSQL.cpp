// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the SQL Server members of CMyGridView (see CMyGridView.h): the classifier (the
// editor's database and QUOTED_IDENTIFIER switch go to the session first), the opener and the row
// fetcher.
#include "CMyGridView.h"

#include "CSampleView.h"
#include "DBUtilities/AMSSqlUtil.h"
#include "Kernel/AMSSQLConnection.h"
#include "Kernel/AMSSQLCursor.h"

namespace
{
constexpr UINT kMSSQLProcessed = 1063; // "MSSQL Server statement processed ..."
} // namespace

int CMyGridView::MSSQLColumnType(int nType)
{
    const int kind = AMSSqlUtil::TypeCodeToColumnKind(static_cast<unsigned>(nType));
    return kind == kText || kind == kNumber || kind == kDate ? kind : kOther;
}

// Without an open cursor the result is a flag, not a count: 1 for SELECT, DBCC or EXEC, 0 for
// empty text or anything else. OpenMSSQLResult sets the real count once it has executed the
// statement.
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
        if (m_pMSSQLCursor)
            return m_pMSSQLCursor->countFields(pConnection);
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
    // USE is not sent from here: the name goes to the editor, and the next SELECT, DBCC or EXEC
    // classified without a cursor passes it to UseDatabase. For "use sales" the head becomes "USE"
    // and Mid(4) leaves "sales".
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
    m_pMSSQLCursor = new AMSSQLCursor();
    m_pMSSQLCursor->SetSingleRow(0);
    AddRowIdentity(m_pMSSQLCursor, pConnection, statement);
    m_pMSSQLCursor->Instantiate(pConnection, &statement, FALSE);
    // An error at this point is displayed without ending the open; the result of execute decides
    // that.
    if (atoi(*m_pMSSQLCursor->GetErrorCode()) != 0)
        m_pMSSQLCursor->display_error();
    m_nColumnType[0] = kText;
    if (m_pMSSQLCursor->execute(0) != 0)
    {
        // The connection's last message is preferred; the cursor's own text stands in when that is
        // empty or the connection is of another class. Either is copied before the cursor is
        // closed.
        auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(pConnection);
        CString error = pMSSQL ? pMSSQL->GetLastMessageText() : CString();
        if (error.IsEmpty())
            error = *m_pMSSQLCursor->GetErrorText();
        m_pMSSQLCursor->close();
        return ReportStatusFailed(error);
    }
    const int nColumns = std::max(m_pMSSQLCursor->countFields(pConnection), 0);
    if (nColumns >= kMaxColumns)
    {
        m_pMSSQLCursor->close();
        RefuseWideResult(nColumns);
        return FALSE;
    }
    // Identity columns are described with the rest but left out of the count handed back: 7 fields
    // with 2 identity columns give 5.
    DescribeColumns(m_pMSSQLCursor, nColumns, &MSSQLColumnType);
    ReportRunDone(kMSSQLProcessed);
    *pColumnCount = nColumns - m_nIdentityColumns;
    return TRUE;
}

BOOL CMyGridView::FetchMSSQLRow()
{
    // The end of the rows and a failed fetch both give FALSE, with no message written here.
    return m_pMSSQLCursor && m_pMSSQLCursor->fetch() == 0;
}

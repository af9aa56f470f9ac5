// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the Oracle members of CMyGridView (see CMyGridView.h): the classifier, the opener
// (describe into the view's buffers, then execute), the row fetcher and the error position.
#include "CMyGridView.h"

#include "CMainFrame.h"
#include "CSampleView.h"
#include "CTarvikApp.h"
#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleCursor.h"

#include <algorithm>

namespace
{
constexpr UINT kOracleProcessed = 318;     // "Oracle statement processed ..."
constexpr int kNotPrepared = 24337;        // ORA-24337: statement handle not prepared
constexpr int kNoDataFound = 1403;         // the end of the rows
constexpr int kFetchedColumnIsNull = 1405; // a NULL value without indicator: still a row

CMainFrame* mainFrame()
{
    auto* pApp = dynamic_cast<CTarvikApp*>(AfxGetApp());
    return pApp ? pApp->GetMainFrame() : nullptr;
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
    AOracleCursor probe(pConnection, &statement, FALSE);
    const int nColumns = probe.countFields(pConnection);
    probe.close();
    return nColumns;
}

BOOL CMyGridView::OpenOracleResult(AConnection* pConnection, const CString& sql, int* pColumnCount)
{
    CString statement(sql);
    m_pOracleCursor = new AOracleCursor();
    AddRowIdentity(m_pOracleCursor, pConnection, statement);
    m_pOracleCursor->Instantiate(pConnection, &statement, FALSE);
    CString kept;
    if (m_pOracleCursor->get_error_code() != 0)
    {
        kept = *m_pOracleCursor->GetErrorText();
        m_pOracleCursor->display_error();
    }
    m_nColumnType[0] = kText;
    // The prepared cursor describes a SELECT's columns (the identity columns first); anything
    // else has none.
    const CString copy = LineBreaksToBlanks(AOracleUtil::RemoveLineComments(m_strSql));
    const int nColumns = StatementBeginsWith(copy, "SELECT") ? m_pOracleCursor->countFields(pConnection) : 0;
    if (nColumns >= kMaxColumns)
    {
        m_pOracleCursor->close();
        RefuseWideResult(nColumns);
        return FALSE;
    }
    for (int i = 1; i <= nColumns; ++i)
    {
        CString name;
        int type = 0;
        int length = 0;
        m_pOracleCursor->getFieldInfo(i, &name, &type, &length);
        m_nColumnType[i] = OracleColumnType(type);
        m_strColumnName[i] = name;
        BindColumn(m_pOracleCursor, i);
    }
    if (m_pOracleCursor->execute(0) != 0)
    {
        const int code = m_pOracleCursor->get_error_code();
        CString error = *m_pOracleCursor->GetErrorText();
        if (code == kNotPrepared && !kept.IsEmpty())
            error = kept;
        const int nOffset = m_pOracleCursor->GetErrorPosition();
        RunOnViewThread(
            [this, &error, nOffset]
            {
                if (CMainFrame* pMain = mainFrame())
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
    if (!m_pOracleCursor)
        return FALSE;
    m_pOracleCursor->fetch();
    const int code = m_pOracleCursor->get_error_code();
    if (code == 0 || code == kFetchedColumnIsNull)
        return TRUE;
    if (code != kNoDataFound)
    {
        const CString error = *m_pOracleCursor->GetErrorText();
        RunOnViewThread([this, &error] { WriteOutput(error); });
    }
    return FALSE;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView's commit and rollback for Oracle, Velocis, SQL Server, DB2, Ingres and
// the SAND kinds, on the connection of the browse window's result view, with each kind's output
// line (see CSampleView.h). User-interface thread.
#include "CSampleView.h"

#include "AMainFrameServices.h"
#include "CMyGridView.h"
#include "CSampleDoc.h"
#include "ATarvikAppServices.h"
#include "DBUtilities/ADB2Util.h"
#include "Connection/AConnection.h"
#include "Kernel/AVelocisCursor.h"

namespace
{
// The output lines on success: commit, rollback.
struct KindLines
{
    int nKind;
    UINT nCommitted;
    UINT nRolledBack;
};
constexpr KindLines kLines[] = {
    {DBKIND_ORACLE, 319, 320},   {DBKIND_VELOCIS, 845, 846},    {DBKIND_MSSQL, 1061, 1062},
    {DBKIND_INGRES, 1802, 1803}, {DBKIND_ANALYTIC, 1905, 1906}, {DBKIND_ARCHIVER, 1933, 1934},
};

void ShowLine(UINT nId)
{
    CString text;
    text.LoadString(nId);
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
        pMain->ShowOutputText(text);
}
} // namespace

BOOL CSampleView::EndTransactionOfKind(BOOL bCommit)
{
    if (IsRunning())
        return FALSE;
    CSampleDoc* pDoc = GetDocument();
    POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    if (pos)
        pDoc->GetNextView(pos);
    auto* pResult = pos ? dynamic_cast<CMyGridView*>(pDoc->GetNextView(pos)) : nullptr;
    AConnection* pConnection = pResult ? pResult->GetOwnConnection() : nullptr;
    if (pConnection == nullptr)
        return FALSE;
    // A SAND Archiver's copy of its connection is an Analytic Server connection: the result
    // view knows the kind it was opened for.
    const int nKind = GetConnection() ? GetConnection()->GetKind() : pResult->GetServerKind();

    if (nKind == DBKIND_DB2)
    {
        ADB2Util util;
        if (bCommit)
            util.CommitTransaction(pConnection);
        else
            util.RollbackTransaction(pConnection);
        return TRUE;
    }
    const KindLines* pLines = nullptr;
    for (const KindLines& lines : kLines)
        if (lines.nKind == nKind)
            pLines = &lines;
    if (pLines == nullptr)
        return FALSE;
    const UINT nDone = bCommit ? pLines->nCommitted : pLines->nRolledBack;

    if (nKind == DBKIND_VELOCIS)
    {
        // A statement on a cursor of the kind: a refused commit shows its error, a refused
        // rollback writes it to the output bar.
        CString statement(bCommit ? "COMMIT" : "ROLLBACK");
        AVelocisCursor cursor(pConnection, &statement, bCommit);
        if (cursor.execute(0) == 0)
            ShowLine(nDone);
        else if (!bCommit)
        {
            ATarvikAppServices* pApp = TarvikApp();
            if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
                pMain->ShowOutputText(*cursor.GetErrorText());
        }
        cursor.close();
        return TRUE;
    }
    // Ingres ends its statements first; the SAND kinds before a rollback.
    const bool bRelease =
        nKind == DBKIND_INGRES || (!bCommit && (nKind == DBKIND_ANALYTIC || nKind == DBKIND_ARCHIVER));
    if (bRelease)
        pResult->ReleaseCursors(TRUE);
    // The connection has shown a failure itself.
    if ((bCommit ? pConnection->Commit() : pConnection->Rollback()) != 0)
        ShowLine(nDone);
    return TRUE;
}

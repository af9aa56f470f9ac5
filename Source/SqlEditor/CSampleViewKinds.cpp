// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: the editor's kinds table (CSampleView::ServerKind, see CSampleView.h): one row per
// server kind with how Commit and Rollback end the result view's transaction and with the
// debugger Start SQL runs the statement under, and the kinds' small steps the rows name. The
// editor asks the row, never the kind: a new kind is one new row. User-interface thread.
#include "SqlEditor/CSampleView.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/ADB2Util.h"
#include "Connection/AConnection.h"
#include "Kernel/AInterbaseCursor.h"
#include "Kernel/AVelocisCursor.h"

#include "core/StringTable.h"

namespace
{
// The success line written as its text (ShowOutputText) or shown as a string (ShowOutput).
void ShowLine(UINT nId)
{
    CString text;
    text.LoadString(nId);
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
        pMain->ShowOutputText(text);
}
void ShowLoadedLine(UINT nId)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
    {
        const CString text = AfxLoadText(nId);
        pMain->ShowOutput(&text);
    }
}

// The connection's own Commit or Rollback; TRUE when done (the connection has shown a failure).
BOOL EndOnConnection(AConnection* pConnection, BOOL bCommit)
{
    return (bCommit ? pConnection->Commit() : pConnection->Rollback()) != 0;
}

// A statement on a cursor of the kind: a refused commit shows its error, a refused rollback
// writes it to the output bar.
BOOL EndByVelocisStatement(AConnection* pConnection, BOOL bCommit)
{
    CString statement(bCommit ? "COMMIT" : "ROLLBACK");
    AVelocisCursor cursor(pConnection, &statement, bCommit);
    const BOOL bDone = cursor.execute(0) == 0;
    if (!bDone && !bCommit)
    {
        ATarvikAppServices* pApp = TarvikApp();
        if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
            pMain->ShowOutputText(*cursor.GetErrorText());
    }
    cursor.close();
    return bDone;
}
BOOL EndByInterbaseStatement(AConnection* pConnection, BOOL bCommit)
{
    CString statement = bCommit ? "COMMIT" : "ROLLBACK";
    AInterbaseCursor cursor(pConnection, &statement, FALSE);
    const BOOL bDone = cursor.execute(0) == 0;
    if (!bDone)
    {
        if (bCommit)
            cursor.display_error();
        else if (AMainFrameServices* pMain = TarvikApp() ? TarvikApp()->GetMainFrame() : nullptr)
            pMain->ShowOutput(cursor.GetErrorText());
    }
    cursor.close();
    return bDone;
}

// DB2's helper writes its own lines (1947, 1950): no line follows.
BOOL EndThroughDB2Helper(AConnection* pConnection, BOOL bCommit)
{
    ADB2Util util;
    if (bCommit)
        util.CommitTransaction(pConnection);
    else
        util.RollbackTransaction(pConnection);
    return FALSE;
}

// clang-format off
constexpr CSampleView::ServerKind kRows[] = {
    // Oracle's runs go through the PL/SQL debugger first.
    {DBKIND_ORACLE, 319, 320, &EndOnConnection, &ShowLine, FALSE, FALSE, &CSampleView::RunUnderDebugger},
    {DBKIND_MYSQL, 1946, 1949, &EndOnConnection, &ShowLoadedLine},
    {DBKIND_VELOCIS, 845, 846, &EndByVelocisStatement, &ShowLine},
    {DBKIND_INTERBASE, 324, 325, &EndByInterbaseStatement, &ShowLoadedLine},
    {DBKIND_POSTGRESQL, 1000, 1001, &EndOnConnection, &ShowLoadedLine},
    {DBKIND_MSSQL, 1061, 1062, &EndOnConnection, &ShowLine},
    {DBKIND_DB2, 0, 0, &EndThroughDB2Helper, nullptr},
    // Ingres ends its statements first; the SAND kinds before a rollback.
    {DBKIND_INGRES, 1802, 1803, &EndOnConnection, &ShowLine, TRUE, FALSE},
    {DBKIND_ANALYTIC, 1905, 1906, &EndOnConnection, &ShowLine, FALSE, TRUE},
    {DBKIND_ARCHIVER, 1933, 1934, &EndOnConnection, &ShowLine, FALSE, TRUE},
};
// clang-format on
} // namespace

const CSampleView::ServerKind* CSampleView::FindServerKind(int nKind)
{
    for (const ServerKind& row : kRows)
        if (row.nKind == nKind)
            return &row;
    return nullptr;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView's commit and rollback on the connection of the browse window's result
// view, each kind as its row of the editor's kinds table says (CSampleViewKinds.cpp), with its
// output line (see CSampleView.h). User-interface thread.
#include "SqlEditor/CSampleView.h"

#include "Services/AResultViewServices.h"
#include "CSampleDoc.h"
#include "Connection/AConnection.h"

BOOL CSampleView::EndTransactionOfKind(BOOL bCommit)
{
    if (IsRunning())
        return FALSE;
    AResultViewServices* pResult = GetResultServices();
    AConnection* pConnection = pResult ? pResult->GetOwnConnection() : nullptr;
    if (pConnection == nullptr)
        return FALSE;
    // A SAND Archiver's copy of its connection is an Analytic Server connection: the result
    // view knows the kind it was opened for.
    const int nKind = GetConnection() ? GetConnection()->GetKind() : pResult->GetServerKind();
    const ServerKind* pEnd = FindServerKind(nKind);
    if (pEnd == nullptr)
        return FALSE;
    if (pEnd->bReleaseFirst || (!bCommit && pEnd->bReleaseBeforeRollback))
        pResult->ReleaseCursors(TRUE);
    if (pEnd->pEnd(pConnection, bCommit))
        pEnd->pShowLine(bCommit ? pEnd->nCommitted : pEnd->nRolledBack);
    return TRUE;
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's breaking off of a running statement through the client's own cancel
// (each kind's connection knows its own: AConnection::BreakOffStatement), shared by the result
// view's Stop (its kinds table) and the worker runs (the extract run's Cancel).
#include "DBUtilities/AUtil.h"

#include "Connection/AConnection.h"

BOOL AUtil::CancelRunningStatement(AConnection* pConnection, ACursor* pCursor)
{
    return pConnection && pConnection->BreakOffStatement(pCursor);
}

void AUtil::ResetAfterCancel(AConnection* pConnection)
{
    if (pConnection)
        pConnection->TidyAfterBreak();
}

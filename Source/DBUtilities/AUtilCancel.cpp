// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's breaking off of a running statement through the client's own cancel,
// shared by the result view's Stop (its kinds table) and the worker runs (the extract run's
// Cancel).
#include "DBUtilities/AUtil.h"

#include "DBUtilities/ADB2Util.h"
#include "DBUtilities/ANORQUtil.h"
#include "Kernel/AInterbaseConnection.h"
#include "Kernel/AMSSQLConnection.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/APostgreSQLConnection.h"

#include "Connection/AConnection.h"

BOOL AUtil::CancelRunningStatement(AConnection* pConnection, ACursor* pCursor)
{
    const int nKind = pConnection ? pConnection->GetKind() : DBKIND_NONE;
    switch (nKind)
    {
    case DBKIND_POSTGRESQL:
        if (auto* pPostgreSQL = dynamic_cast<APostgreSQLConnection*>(pConnection))
        {
            pPostgreSQL->CancelRunningStatement();
            return TRUE;
        }
        return FALSE;
    case DBKIND_MYSQL:
        if (auto* pMySql = dynamic_cast<AMySqlConnection*>(pConnection))
        {
            pMySql->CancelRunningStatement();
            return TRUE;
        }
        return FALSE;
    case DBKIND_INTERBASE:
        if (auto* pInterbase = dynamic_cast<AInterbaseConnection*>(pConnection);
            pInterbase && pInterbase->CanCancel())
        {
            pInterbase->CancelRunningStatement();
            return TRUE;
        }
        return FALSE;
    case DBKIND_ORACLE:
        if (auto* pOracle = dynamic_cast<AOracleConnection*>(pConnection))
        {
            pOracle->BreakRunningStatement();
            return TRUE;
        }
        return FALSE;
    case DBKIND_MSSQL:
        if (auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(pConnection))
        {
            pMSSQL->CancelRunningStatement();
            return TRUE;
        }
        return FALSE;
    case DBKIND_DB2:
    case DBKIND_NORQ:
        // The statement runs on its cursor; between statements there is nothing to break.
        if (pCursor)
        {
            if (nKind == DBKIND_DB2)
                ADB2Util().CancelQuery(pCursor);
            else
                ANORQUtil().CancelQuery(pCursor);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

void AUtil::ResetAfterCancel(AConnection* pConnection)
{
    // A broken Oracle call leaves the session broken until it is reset, once the call returned.
    if (auto* pOracle = dynamic_cast<AOracleConnection*>(pConnection))
        pOracle->ResetAfterBreak();
    // The SQL Server request is taken back so that it does not break off the next statement.
    if (auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(pConnection))
        pMSSQL->ClearCancelRequest();
}

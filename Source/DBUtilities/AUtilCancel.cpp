// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's breaking off of a running statement through the client's own cancel,
// shared by the result view's Stop and the worker runs (the extract run's Cancel).
#include "DBUtilities/AUtil.h"

#include "DBUtilities/ADB2Util.h"
#include "DBUtilities/ANORQUtil.h"
#include "Kernel/AInterbaseConnection.h"
#include "Kernel/AMSSQLConnection.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/APostgreSQLConnection.h"

BOOL AUtil::CancelRunningStatement(int nKind, AConnection* pConnection, ACursor* pCursor)
{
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

void AUtil::ResetAfterCancel(int nKind, AConnection* pConnection)
{
    // A broken Oracle call leaves the session broken until it is reset, once the call returned.
    if (nKind == DBKIND_ORACLE)
        if (auto* pOracle = dynamic_cast<AOracleConnection*>(pConnection))
            pOracle->ResetAfterBreak();
    // The SQL Server request is taken back so that it does not break off the next statement.
    if (nKind == DBKIND_MSSQL)
        if (auto* pMSSQL = dynamic_cast<AMSSQLConnection*>(pConnection))
            pMSSQL->ClearCancelRequest();
}

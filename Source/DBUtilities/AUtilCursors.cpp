// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's cursor factory (a cursor of the connection's kind, on the heap) and the
// execution of one statement without rows on an Oracle or DB2 connection.
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AUtilTestHooks.h"

#include "DBUtilities/ADB2Util.h"
#include "DBUtilities/ANORQUtil.h"
#include "Kernel/AArchiverCursor.h"
#include "Connection/AConnection.h"
#include "Kernel/AIngresCursor.h"
#include "Kernel/AInterbaseCursor.h"
#include "Kernel/AMSSQLCursor.h"
#include "Kernel/AMySqlCursor.h"
#include "Kernel/AOracleCursor.h"
#include "Kernel/APostgreSQLCursor.h"
#include "Kernel/AVelocisCursor.h"

#include <memory>

namespace
{
constexpr UINT kInvalidDatabaseType = 1606; // "Invalid DB type."

AUTIL_CURSOR_FACTORY g_cursorFactory = nullptr;

// The test factory's cursor, when one is installed and answers.
ACursor* testCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    return g_cursorFactory ? g_cursorFactory(pConnection, pStatement, bShowErrors) : nullptr;
}
} // namespace

AUTIL_CURSOR_FACTORY AUtilSetCursorFactoryForTest(AUTIL_CURSOR_FACTORY factory)
{
    const AUTIL_CURSOR_FACTORY previous = g_cursorFactory;
    g_cursorFactory = factory;
    return previous;
}

ACursor* AUtil::CreateCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    if (ACursor* pTest = testCursor(pConnection, pStatement, bShowErrors))
        return pTest;
    switch (pConnection ? pConnection->GetKind() : DBKIND_NONE)
    {
    case DBKIND_ORACLE:
        return new AOracleCursor(pConnection, pStatement, bShowErrors);
    case DBKIND_MYSQL:
        return new AMySqlCursor(pConnection, pStatement, bShowErrors);
    case DBKIND_VELOCIS:
        return new AVelocisCursor(pConnection, pStatement, bShowErrors);
    case DBKIND_INTERBASE:
        return new AInterbaseCursor(pConnection, pStatement, bShowErrors);
    case DBKIND_POSTGRESQL:
        return new APostgreSQLCursor(pConnection, pStatement, bShowErrors);
    case DBKIND_MSSQL:
        return new AMSSQLCursor(pConnection, pStatement, bShowErrors, 0);
    case DBKIND_DB2:
        return ADB2Util().NewCursor(pConnection, pStatement, bShowErrors);
    case DBKIND_INGRES:
        return new AIngresCursor(pConnection, pStatement, bShowErrors);
    case DBKIND_ANALYTIC:
        return new AAnalyticCursor(pConnection, pStatement, bShowErrors);
    case DBKIND_ARCHIVER:
        return new AArchiverCursor(pConnection, pStatement, bShowErrors);
    case DBKIND_NORQ:
        return ANORQUtil().NewCursor(pConnection, pStatement, bShowErrors);
    default:
        ShowErrorById(kInvalidDatabaseType);
        return nullptr;
    }
}

ACursor* AUtil::CreateCursor(AConnection* pConnection)
{
    switch (pConnection ? pConnection->GetKind() : DBKIND_NONE)
    {
    case DBKIND_ORACLE:
        return new AOracleCursor();
    case DBKIND_MYSQL:
        return new AMySqlCursor();
    case DBKIND_VELOCIS:
        return new AVelocisCursor();
    case DBKIND_INTERBASE:
        return new AInterbaseCursor();
    case DBKIND_POSTGRESQL:
        return new APostgreSQLCursor();
    case DBKIND_MSSQL:
        return new AMSSQLCursor();
    case DBKIND_DB2:
        return ADB2Util().NewCursor();
    case DBKIND_INGRES:
        return new AIngresCursor();
    case DBKIND_ANALYTIC:
        return new AAnalyticCursor();
    case DBKIND_ARCHIVER:
        return new AArchiverCursor();
    case DBKIND_NORQ:
        return ANORQUtil().NewCursor();
    default:
        ShowErrorById(kInvalidDatabaseType);
        return nullptr;
    }
}

BOOL AUtil::ExecuteSql(AConnection* pConnection, CString* pStatement, CString* pError)
{
    const int nKind = pConnection ? pConnection->GetKind() : DBKIND_NONE;
    std::unique_ptr<ACursor> cursor;
    if (nKind == DBKIND_ORACLE || nKind == DBKIND_DB2)
    {
        cursor.reset(testCursor(pConnection, pStatement, 0));
        if (!cursor)
        {
            if (nKind == DBKIND_ORACLE)
                cursor = std::make_unique<AOracleCursor>(pConnection, pStatement, 0);
            else
                cursor.reset(ADB2Util().NewCursor(pConnection, pStatement, 0));
        }
    }
    if (!cursor)
    {
        // Only the Oracle and DB2 helpers run statements this way; any other kind is refused
        // rather than reported as done.
        if (pError)
            pError->Format("Statements cannot be executed this way on a connection of database kind %d.",
                           nKind);
        return FALSE;
    }
    if (cursor->execute(0) != 0)
    {
        if (pError)
        {
            const CString* pText = cursor->GetErrorText();
            *pError = pText ? *pText : CString();
        }
        cursor->close();
        return FALSE;
    }
    cursor->close();
    return TRUE;
}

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

// A cursor of class C: opened on the statement, or bound to none yet without one.
template <class C> ACursor* NewCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    return pStatement ? new C(pConnection, pStatement, bShowErrors) : new C();
}

// The driver library's cursor, made through its helper U.
template <class U> ACursor* NewGateCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    return pStatement ? U().NewCursor(pConnection, pStatement, bShowErrors) : U().NewCursor();
}

// A cursor of the connection's kind (see AUtil::CreateCursor); string 1606 and null for another
// kind.
ACursor* NewCursorOfKind(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    switch (pConnection ? pConnection->GetKind() : DBKIND_NONE)
    {
    case DBKIND_ORACLE:
        return NewCursor<AOracleCursor>(pConnection, pStatement, bShowErrors);
    case DBKIND_MYSQL:
        return NewCursor<AMySqlCursor>(pConnection, pStatement, bShowErrors);
    case DBKIND_VELOCIS:
        return NewCursor<AVelocisCursor>(pConnection, pStatement, bShowErrors);
    case DBKIND_INTERBASE:
        return NewCursor<AInterbaseCursor>(pConnection, pStatement, bShowErrors);
    case DBKIND_POSTGRESQL:
        return NewCursor<APostgreSQLCursor>(pConnection, pStatement, bShowErrors);
    case DBKIND_MSSQL:
        return NewCursor<AMSSQLCursor>(pConnection, pStatement, bShowErrors);
    case DBKIND_DB2:
        return NewGateCursor<ADB2Util>(pConnection, pStatement, bShowErrors);
    case DBKIND_INGRES:
        return NewCursor<AIngresCursor>(pConnection, pStatement, bShowErrors);
    case DBKIND_ANALYTIC:
        return NewCursor<AAnalyticCursor>(pConnection, pStatement, bShowErrors);
    case DBKIND_ARCHIVER:
        return NewCursor<AArchiverCursor>(pConnection, pStatement, bShowErrors);
    case DBKIND_NORQ:
        return NewGateCursor<ANORQUtil>(pConnection, pStatement, bShowErrors);
    default:
        AUtil().ShowErrorById(kInvalidDatabaseType);
        return nullptr;
    }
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
    return NewCursorOfKind(pConnection, pStatement, bShowErrors);
}

ACursor* AUtil::CreateCursor(AConnection* pConnection)
{
    return NewCursorOfKind(pConnection, nullptr, 0);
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

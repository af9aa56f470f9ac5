// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's cursor factory (a cursor of the connection's kind, on the heap, as the
// kinds table AUtilKinds makes it) and the execution of one statement without rows on the kinds
// that run them so (Oracle, DB2).
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AUtilTestHooks.h"

#include "Connection/AConnection.h"
#include "Connection/ACursor.h"
#include "DBUtilities/AUtilKinds.h"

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

// A cursor of the connection's kind (see AUtil::CreateCursor), made as its row says; string 1606
// and null for another kind.
ACursor* NewCursorOfKind(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    const AUtilKinds::Kind* pKind = AUtilKinds::Find(pConnection ? pConnection->GetKind() : DBKIND_NONE);
    if (pKind == nullptr)
    {
        AUtil().ShowErrorById(kInvalidDatabaseType);
        return nullptr;
    }
    return pKind->pNewCursor(pConnection, pStatement, bShowErrors);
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
    const AUtilKinds::Kind* pKind = AUtilKinds::Find(nKind);
    std::unique_ptr<ACursor> cursor;
    if (pKind && pKind->bExecutesStatements)
    {
        cursor.reset(testCursor(pConnection, pStatement, 0));
        if (!cursor)
            cursor.reset(pKind->pNewCursor(pConnection, pStatement, 0));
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

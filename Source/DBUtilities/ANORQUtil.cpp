// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: ANORQUtil over the NorqGate library (see ANORQUtil.h).
#include "DBUtilities/ANORQUtil.h"

#include "ANORQConnection.h"
#include "ANORQCursor.h"

#include "DBUtilities/AGridCursorSupport.h"

#include <memory>

namespace
{
// Passed to BindAndExecute as the id of the text written when the statement succeeds.
constexpr UINT kStatementProcessed = 1959;
} // namespace

void ANORQUtil::Disconnect(AConnection* pConnection)
{
    if (pConnection)
        pConnection->disconnect();
}

AConnection* ANORQUtil::CloneConnection(AConnection* pConnection)
{
    // The cast also covers a null pConnection: dynamic_cast of null gives null, so one test
    // answers both null and a connection of another server.
    auto* pSource = dynamic_cast<ANORQConnection*>(pConnection);
    if (pSource == nullptr)
        return nullptr;
    // The four texts are copied into locals because connect takes pointers to them, and the
    // source's own texts stay out of the call.
    CString user = *pSource->GetUser(), password = *pSource->GetPassword();
    CString server = *pSource->GetServer(), port = *pSource->GetPort();
    auto pCopy = std::make_unique<ANORQConnection>();
    // Zero means connected. On any other answer the unique_ptr frees the half-made copy.
    if (pCopy->connect(&user, &password, &server, &port) != 0)
        return nullptr;
    return pCopy.release();
}

ACursor* ANORQUtil::NewCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    return new ANORQCursor(pConnection, pStatement, bShowErrors);
}

ACursor* ANORQUtil::NewCursor()
{
    return new ANORQCursor();
}

void ANORQUtil::CancelQuery(ACursor* pCursor)
{
    if (auto* pNorq = dynamic_cast<ANORQCursor*>(pCursor))
        pNorq->cancelQuery();
}

// Only the making of cursors is specific to this server. The shared support calls the lambda
// whenever it needs one of its own and owns it through the unique_ptr.
int ANORQUtil::CountSelectColumns(CView* pResultView, AConnection* pConnection, ACursor* pCursor,
                                  const CString* pText)
{
    return AGridCursorSupport::CountSelectColumns(
        pResultView, pConnection, pCursor, pText,
        [](AConnection* pOn, CString* pStatement)
        { return std::unique_ptr<ACursor>(new ANORQCursor(pOn, pStatement, 1)); });
}

ACursor* ANORQUtil::OpenGridCursor(CView* pResultView, AConnection* pConnection, CString* pStatement,
                                   CString* pEntered, int* pColumnCount, int* pAddedCount)
{
    auto* pCursor = new ANORQCursor();
    pCursor->Instantiate(pConnection, pStatement, 0);
    // The columns are counted from pEntered while pStatement is what runs. The count comes first
    // because BindAndExecute needs it, so *pColumnCount is set even when the execution then fails.
    const int nColumns = CountSelectColumns(pResultView, pConnection, pCursor, pEntered);
    if (pColumnCount)
        *pColumnCount = nColumns;
    // A failed statement is closed and freed without a cancel.
    return AGridCursorSupport::BindAndExecute(pResultView, pConnection, pCursor, pStatement, nColumns,
                                              pAddedCount, kStatementProcessed, {});
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: ANORQUtil, the NORQ gateway's counterpart of ADB2Util for the result grid,
// over the NorqGate library's ANORQConnection and ANORQCursor. Without state; callers make it on
// the stack. User-interface thread.
#pragma once

#include "core/CString.h"

class AConnection;
class ACursor;
class CView;

class ANORQUtil
{
public:
    // Ends the connection's session; null does nothing.
    void Disconnect(AConnection* pConnection);
    // A new connection with the source's user, password, server and port, owned by the caller;
    // null (the copy freed) when it does not connect or the source is no NORQ connection.
    AConnection* CloneConnection(AConnection* pConnection);
    // A new ANORQCursor for the statement on the connection, opened with the show-errors flag;
    // the caller owns it and deletes it through ACursor.
    ACursor* NewCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
    // A new ANORQCursor bound to no statement yet (Instantiate binds and opens it).
    ACursor* NewCursor();
    // Cancels the cursor's running statement; null does nothing.
    void CancelQuery(ACursor* pCursor);
    // As ADB2Util::OpenGridCursor; success writes string 1959.
    ACursor* OpenGridCursor(CView* pResultView, AConnection* pConnection, CString* pStatement,
                            CString* pEntered, int* pColumnCount, int* pAddedCount);
    // As ADB2Util::CountSelectColumns.
    int CountSelectColumns(CView* pResultView, AConnection* pConnection, ACursor* pCursor,
                           const CString* pText);
};

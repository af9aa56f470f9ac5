// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: ANORQUtil's cursor factory over the NorqGate library.
#include "DBUtilities/ANORQUtil.h"

#include "ANORQCursor.h"

ACursor* ANORQUtil::NewCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    return new ANORQCursor(pConnection, pStatement, bShowErrors);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: ADB2Util's cursor factory over the Db2Gate library.
#include "DBUtilities/ADB2Util.h"

#include "ADB2Cursor.h"

ACursor* ADB2Util::NewCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    return new ADB2Cursor(pConnection, pStatement, bShowErrors);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: ADB2Util, the program's door to the cursor class of the Db2Gate library.
// Without state; callers make it on the stack. The cursor factory and the one-statement
// execution of AUtil use it.
#pragma once

#include "core/CString.h"

class AConnection;
class ACursor;

class ADB2Util
{
public:
    // A new ADB2Cursor for the statement on the connection, opened with the show-errors flag;
    // the caller owns it and deletes it through ACursor.
    ACursor* NewCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
};

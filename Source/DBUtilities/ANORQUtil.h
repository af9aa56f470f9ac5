// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: ANORQUtil, the program's door to the cursor class of the NorqGate library.
// Without state; callers make it on the stack. The cursor factory of AUtil uses it.
#pragma once

#include "core/CString.h"

class AConnection;
class ACursor;

class ANORQUtil
{
public:
    // A new ANORQCursor for the statement on the connection, opened with the show-errors flag;
    // the caller owns it and deletes it through ACursor.
    ACursor* NewCursor(AConnection* pConnection, CString* pStatement, int bShowErrors);
};

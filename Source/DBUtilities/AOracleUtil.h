// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer helpers: AOracleUtil, the Oracle helper object that callers create locally.
// It holds the Oracle statements many callers share; so far the check of the user a session
// really runs as, which AOracleConnection makes right after every logon.
#pragma once

#include "core/CString.h"

class AOracleConnection;

class AOracleUtil
{
public:
    // Reads the session's user ("SELECT user FROM dual"). When it is not the requested user as
    // written and not "PUBLIC", the connection takes the server's spelling as its current
    // schema; when it differs in more than letter case (a SYSDBA or SYSOPER logon that became
    // SYS), hint 1422 tells the user. Nothing when the statement fails.
    void CheckConnectedUser(AOracleConnection* pConnection, const CString& requestedUser);
    // The debugger's namespace of an object kind: "1" for procedures, functions, packages and
    // types (118, 105, 114, 132), "2" for package and type bodies (115, 166), "3" for triggers
    // (130). FALSE, leaving the text alone, for any other kind.
    BOOL GetDebugNamespace(int nObjectKind, CString* pNamespace);
};

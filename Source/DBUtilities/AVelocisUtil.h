// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: AVelocisUtil, what the Velocis (Birdstep RDM) tree shares: the users the
// server lists ("EXECUTE SHOWUSERS", through the statement runner) and their count, the rule
// that leaves the "guest" row out of both, a name put into a statement, and a column's label
// from its catalogue texts. Without state; callers make it on the stack. User-interface thread.
// Beside it GetKernelProcByOrdinal, kept for the callers that reach a system call by ordinal.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <functional>

class AConnection;

class AVelocisUtil
{
public:
    // The server's command that lists its users: the user name first, then what the server says of
    // the user.
    static constexpr const char* kShowUsers = "EXECUTE SHOWUSERS";

    AVelocisUtil() = default;
    ~AVelocisUtil() = default;

    // The number of users the Users folder lists: the rows of "EXECUTE SHOWUSERS" (three columns
    // read) that IsListedUser keeps; 0 when the command fails or a confirmed cancel check breaks it
    // off. Errors are not shown (they go to the trace).
    int GetUserCount(AConnection* pConnection, const std::function<BOOL()>& fnCancelRequested = {});
    // Whether a row of "EXECUTE SHOWUSERS" with this first column is listed: every one but the
    // server's own "guest" (compared exactly).
    static BOOL IsListedUser(const CString& name);
    // A name as a statement carries it: an ordinary name (an ASCII letter, then letters, digits
    // and underscores) as it stands, any other between double quotes with each inner one doubled.
    static CString QuoteName(const CString& name);
    // A column's label from its catalogue texts, as fetched: "name type" while size is "0" or
    // empty and scale is empty; "name type(size)" for any other size; else "name type(prec,scale)".
    static CString FormatColumnLabel(const CString& name, const CString& type, const CString& size,
                                     const CString& precision, const CString& scale);
};

// The system call of that ordinal. There is no system library exported by ordinal here: null for
// every ordinal.
FARPROC GetKernelProcByOrdinal(int nOrdinal);

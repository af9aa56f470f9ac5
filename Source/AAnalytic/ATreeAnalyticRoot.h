// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticRoot, the top node of one SAND Analytic Server connection in the work
// bar's tree (class name "ATreeAnalyticRoot"). It owns its AAnalyticConnection, taken from the login
// (AAnalyticLoginDlg) or logged in from its stored parameters; all of that is ATreeSandRoot's. The folders
// below come with the Analytic tree; until then the root carries its placeholder child. User-interface thread
// only.
#pragma once

#include "AAnalytic/ATreeSandRoot.h"

class ATreeAnalyticRoot : public ATreeSandRoot
{
    DECLARE_DYNCREATE(ATreeAnalyticRoot)
public:
    enum : int
    {
        kElementType = 1000,
        kMultiSelectCommands = 1540,
        kIconId = 5360,
        kImage = 226,
        kUnconnectedIconId = 5366,
        kUnconnectedImage = 231,
    };

    // Stored parameters (0 user, 1 password, 2 database, 3 host, 4 port) only when user,
    // password and database are all given.
    explicit ATreeAnalyticRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                               const CString* pDatabase = nullptr, const CString* pHost = nullptr,
                               const CString* pPort = nullptr);

    // The work bar's factory of Analytic roots (values: user, password, database, host, port).
    static ATreeElement* MakeRoot(int nKind, const CString* const* ppValues);
};

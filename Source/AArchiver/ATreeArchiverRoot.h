// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverRoot, the top node of one SAND Searchable Archiver connection in the work
// bar's tree (class name "ATreeArchiverRoot"). It owns its AArchiverConnection, taken from the login
// (AArchiverLoginDlg) or logged in from its stored parameters; all of that is ATreeSandRoot's. The folders
// below come with the Archiver tree; until then the root carries its placeholder child. User-interface thread
// only.
#pragma once

#include "AAnalytic/ATreeSandRoot.h"

class ATreeArchiverRoot : public ATreeSandRoot
{
    DECLARE_DYNCREATE(ATreeArchiverRoot)
public:
    enum : int
    {
        kElementType = 1100,
        kMultiSelectCommands = 516,
        kIconId = 5361,
        kImage = 229,
        kUnconnectedIconId = 5385,
        kUnconnectedImage = 245,
    };

    // Stored parameters (0 user, 1 password, 2 database, 3 host, 4 port) only when user,
    // password and database are all given.
    explicit ATreeArchiverRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                               const CString* pDatabase = nullptr, const CString* pHost = nullptr,
                               const CString* pPort = nullptr);

    // The work bar's factory of Archiver roots (values: user, password, database, host, port).
    static ATreeElement* MakeRoot(int nKind, const CString* const* ppValues);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLUser, one user of the server (stored parameters 0 the folder's
// schema, which is empty, 1 the user) (element type 604, images 880/143). A row of the node kit.
// User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLUser : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLUser)
public:
    // Schema and name (none: the project reader's).
    explicit ATreePostgreSQLUser(const CString* pSchema = nullptr, const CString* pName = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLUsergroup, one group of the server (stored parameters 0 the
// folder's schema, which is empty, 1 the group) (element type 604, images 879/136). A row of the
// node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLUsergroup : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLUsergroup)
public:
    // Schema and name (none: the project reader's).
    explicit ATreePostgreSQLUsergroup(const CString* pSchema = nullptr, const CString* pName = nullptr);
};

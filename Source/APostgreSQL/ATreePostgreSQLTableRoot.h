// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableRoot, the folder of the tables the owner of the connected
// database owns (label 984 "Tables") (element type 621, images 886/141; stored parameters 0 schema
// (the connection's server text), 1 owner id). It counts its rows when it is inserted and lists
// them when it expands: one ATreePostgreSQLTable per table, in name order. A row of the node kit.
// User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLTableRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTableRoot)
public:
    // Schema and owner id (none: the project reader's, which hands the parameters over through
    // InitializeClass).
    explicit ATreePostgreSQLTableRoot(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr);
};

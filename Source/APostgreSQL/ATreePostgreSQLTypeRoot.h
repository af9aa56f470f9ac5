// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTypeRoot, the folder of the types the owner of the connected
// database owns (label 990 "Types") (element type 622, images 887/142; stored parameters 0 schema
// (the connection's server text), 1 owner id). It counts its rows when it is inserted and lists
// them when it expands: one ATreePostgreSQLType per type, in name order. A row of the node kit.
// User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLTypeRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTypeRoot)
public:
    // Schema and owner id (none: the project reader's, which hands the parameters over through
    // InitializeClass).
    explicit ATreePostgreSQLTypeRoot(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr);
};

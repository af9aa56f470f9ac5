// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableConstraintRoot, the folder of a table's check constraints
// (label 1034 "Constraints") (element type 627, images 961/150; stored parameters 0 schema, 1 the
// table, 2 owner id). It counts its rows when it is inserted and lists them when it expands: one
// ATreePostgreSQLTableCheckConstraint per check constraint, in name order. A row of the node kit.
// User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLTableConstraintRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTableConstraintRoot)
public:
    // Schema, owner id and the table, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLTableConstraintRoot(const CString* pSchema = nullptr,
                                                const CString* pOwnerId = nullptr,
                                                const CString* pName = nullptr);
};

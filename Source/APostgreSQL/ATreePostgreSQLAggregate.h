// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLAggregate, one aggregate (its name and transition function as
// label) (element type 601, images 881/133; stored parameters 0 schema, 1 the object's name, 2
// owner id). A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLAggregate : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLAggregate)
public:
    // Schema, owner id and the object's name, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLAggregate(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr,
                                      const CString* pName = nullptr);
};

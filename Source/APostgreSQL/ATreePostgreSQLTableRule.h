// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableRule, one rule (the same element type as its folder)
// (element type 633, images 965/154; stored parameters 0 schema, 1 the object's name, 2 owner id).
// A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLTableRule : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLTableRule)
public:
    // Schema, owner id and the object's name, kept as stored parameters 0 schema, 1 name, 2 owner id
    // (none: the project reader's, which hands them over through InitializeClass).
    explicit ATreePostgreSQLTableRule(const CString* pSchema = nullptr, const CString* pOwnerId = nullptr,
                                      const CString* pName = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseCheckConstraintRoot, the folder "Check Constraints" of a table
// (element type 524; stored parameters 0 schema, 1 the table; images 859/121): the table's CHECK
// constraints of RDB$RELATION_CONSTRAINTS, counted and listed by the same condition, as leaves.
// User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseCheckConstraintRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseCheckConstraintRoot)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeInterbaseCheckConstraintRoot(const CString* pSchema = nullptr,
                                               const CString* pTable = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseConstraintsRoot, the folder "Constraints" of a table (element
// type 523; stored parameters 0 schema, 1 the table; images 858/120, never counted). It expands,
// without a statement, into "Primary Key", "Unique Constraints", "Foreign Key Constraints" and
// "Check Constraints". User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseConstraintsRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseConstraintsRoot)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeInterbaseConstraintsRoot(const CString* pSchema = nullptr, const CString* pTable = nullptr);
};

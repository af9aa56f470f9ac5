// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseUniqueConstraintRoot, the folder "Unique Constraints" of a
// table (element type 525; stored parameters 0 schema, 1 the table; images 860/122): one node per
// UNIQUE constraint, "<constraint> - <index>", keeping its index. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseUniqueConstraintRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseUniqueConstraintRoot)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeInterbaseUniqueConstraintRoot(const CString* pSchema = nullptr,
                                                const CString* pTable = nullptr);

protected:
    // Each row's index right-trimmed and the child's label "<constraint> - <index>".
    ListingWork GetListingWork() override { return KeyListingWork(); }
};

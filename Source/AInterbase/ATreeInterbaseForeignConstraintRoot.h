// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseForeignConstraintRoot, the folder "Foreign Key Constraints" of a
// table (element type 529, the foreign-key node's number as well; stored parameters 0 schema, 1 the
// table; images 861/123): one node per FOREIGN KEY constraint, "<constraint> - <index>", keeping its
// index. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseForeignConstraintRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseForeignConstraintRoot)
public:
    // Stored parameters schema, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeInterbaseForeignConstraintRoot(const CString* pSchema = nullptr,
                                                 const CString* pTable = nullptr);

protected:
    // Each row's index right-trimmed and the child's label "<constraint> - <index>".
    ListingWork GetListingWork() override { return KeyListingWork(); }
};

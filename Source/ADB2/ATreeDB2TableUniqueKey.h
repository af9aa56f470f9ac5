// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableUniqueKey, the node of a unique key (element type 833; stored
// parameters 0 schema, 1 the constraint, 2 the table; images 5394/254): its columns in key order,
// counted. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2TableUniqueKey : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2TableUniqueKey)
public:
    // Stored parameters schema, constraint, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2TableUniqueKey(const CString* pSchema = nullptr, const CString* pConstraint = nullptr,
                                    const CString* pTable = nullptr);
};

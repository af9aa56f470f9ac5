// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableCheckConstraint, the node of a check constraint (element type 832 and
// images 5393/253, the primary key's; stored parameters 0 schema, 1 the constraint, 2 the table);
// only a project file or a clone makes one. Its columns, counted. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2TableCheckConstraint : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2TableCheckConstraint)
public:
    // Stored parameters schema, constraint, table (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2TableCheckConstraint(const CString* pSchema = nullptr,
                                          const CString* pConstraint = nullptr,
                                          const CString* pTable = nullptr);
};

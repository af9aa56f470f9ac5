// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Procedure, the leaf of one stored procedure (element type 822; stored
// parameters 0 schema, 1 the procedure; images 5265/195). It is not dropped from the tree.
// User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Procedure : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2Procedure)
public:
    // Stored parameters schema, name (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2Procedure(const CString* pSchema = nullptr, const CString* pName = nullptr);
};

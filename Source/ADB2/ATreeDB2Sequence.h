// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Sequence, the leaf of one sequence (element type 828; stored parameters 0
// schema, 1 the sequence; images 5272/198; multi-selection mask 1024: Extract objects). Its menu
// offers Extract objects; it is not dropped from the tree. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Sequence : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2Sequence)
public:
    // Stored parameters schema, name (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2Sequence(const CString* pSchema = nullptr, const CString* pName = nullptr);
};

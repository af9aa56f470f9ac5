// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Index, the node of one index (element type 804, as the table's and the
// trigger's; stored parameters 0 the index schema, 1 the index; images 5259/189), labelled
// "<index schema>.<index name>" by its folder. It is not dropped from the tree. User-interface
// thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Index : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2Index)
public:
    // Stored parameters schema, name (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2Index(const CString* pSchema = nullptr, const CString* pName = nullptr);
};

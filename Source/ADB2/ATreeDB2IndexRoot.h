// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2IndexRoot, the folder "Indexes" of a schema (element type 807; stored
// parameter 0 the schema; images 5259/189): the indexes whose index schema is the schema, each
// labelled "<index schema>.<index name>", counted; its menu offers Extract objects and "Insert a
// new index", both enabled on focus. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2IndexRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2IndexRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2IndexRoot(const CString* pSchema = nullptr);
};

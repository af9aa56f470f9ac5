// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableRoot, the folder "Tables" of a schema (element type 803; stored
// parameter 0 the schema; images 5256/186): one table node per row of syscat.tables of the schema
// (every kind the catalogue lists), counted; its menu offers Extract objects and "Insert a new
// table", both enabled on focus. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2TableRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2TableRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2TableRoot(const CString* pSchema = nullptr);
};

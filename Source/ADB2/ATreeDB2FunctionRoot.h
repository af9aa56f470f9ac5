// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2FunctionRoot, the folder "Functions" of a schema (element type 823; stored
// parameter 0 the schema; images 5266/196): one node per row of syscat.functions of the schema,
// counted; its menu offers Extract objects and "Insert a new function", both enabled on focus.
// User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2FunctionRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2FunctionRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2FunctionRoot(const CString* pSchema = nullptr);
};

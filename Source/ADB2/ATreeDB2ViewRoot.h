// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2ViewRoot, the folder "Views" of a schema (element type 805; stored
// parameter 0 the schema; images 5257/187): one view node per row of syscat.views of the schema,
// counted; its menu offers Extract objects and "Insert a new view", both enabled on focus.
// User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2ViewRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2ViewRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2ViewRoot(const CString* pSchema = nullptr);
};

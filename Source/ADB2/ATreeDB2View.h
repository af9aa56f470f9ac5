// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2View, the node of one view (element type 806; stored parameters 0 schema,
// 1 the view; images 5257/187). It expands into "Dependent On", offers Browse data and enables it
// on focus; it is not dropped from the tree. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2View : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2View)
public:
    // Stored parameters schema, view (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2View(const CString* pSchema = nullptr, const CString* pView = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Function, the node of one user-defined function (element type 824; stored
// parameters 0 schema, 1 the function; images 5266/196). It expands into "Dependent On"; it is not dropped
// from the tree. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Function : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2Function)
public:
    // Stored parameters schema, name (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2Function(const CString* pSchema = nullptr, const CString* pName = nullptr);
};

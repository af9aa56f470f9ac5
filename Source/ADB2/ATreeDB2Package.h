// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Package, the leaf of one package (element type 826; stored parameters 0
// schema, 1 the package; images 5267/197). It is not dropped from the tree. User-interface thread
// only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Package : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2Package)
public:
    // Stored parameters schema, name (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2Package(const CString* pSchema = nullptr, const CString* pName = nullptr);
};

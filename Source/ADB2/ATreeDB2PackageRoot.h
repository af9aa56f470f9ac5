// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2PackageRoot, the folder "Packages" of a schema (element type 825; stored
// parameter 0 the schema; images 5267/197): one leaf per row of syscat.packages of the schema,
// counted; its menu offers Extract objects and "Insert a new package", both enabled on focus.
// User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2PackageRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2PackageRoot)
public:
    // Stored parameters schema (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2PackageRoot(const CString* pSchema = nullptr);
};

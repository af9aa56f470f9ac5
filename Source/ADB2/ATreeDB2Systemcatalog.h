// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Systemcatalog, the leaf of one catalogue view of SYSCAT (element type 816;
// stored parameter 0 the view, kept as its schema; images 5262/192). User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Systemcatalog : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2Systemcatalog)
public:
    // Stored parameters view (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2Systemcatalog(const CString* pView = nullptr);
};

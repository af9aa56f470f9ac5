// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TablespaceRoot, the folder "Tablespaces" of a DB2 root (element type 811,
// images 5260/190): one leaf per row of syscat.tablespaces, counted; its menu offers Extract
// objects and "Insert a new tablespace", both enabled on focus. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2TablespaceRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2TablespaceRoot)
public:
    ATreeDB2TablespaceRoot();
};

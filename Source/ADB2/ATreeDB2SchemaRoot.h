// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2SchemaRoot, the folder "Schemas" of a DB2 root (element type 801, images
// 5255/185, multi-selection mask 1024): one schema node per row of SYSCAT.schemata, counted. Add
// object and Extract objects are enabled on focus. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2SchemaRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2SchemaRoot)
public:
    ATreeDB2SchemaRoot();
};

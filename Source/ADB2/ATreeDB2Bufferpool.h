// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Bufferpool, the leaf of one bufferpool (element type 814; stored parameter
// 0 the bufferpool, kept as its schema; images 5261/191). User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2Bufferpool : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2Bufferpool)
public:
    // Stored parameters bufferpool (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeDB2Bufferpool(const CString* pBufferpool = nullptr);
};

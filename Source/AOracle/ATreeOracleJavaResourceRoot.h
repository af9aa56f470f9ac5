// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaResourceRoot, the folder of one schema's Java resources (label
// 609 "Java Resource", images 192/40, element type 110, multi-select 1024, stored parameter 0 the
// owner), a folder of the node kit. So far the folder itself: it lists nothing yet and announces
// no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleJavaResourceRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleJavaResourceRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleJavaResourceRoot(const CString* pSchema = nullptr);
};

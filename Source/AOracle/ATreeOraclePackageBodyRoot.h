// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageBodyRoot, the folder of one schema's package bodies (label 643
// "Package Bodies", images 144/4, element type 116, multi-select 1032, stored parameter 0 the
// owner), a folder of the node kit. So far the folder itself: it lists nothing yet and announces
// no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOraclePackageBodyRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOraclePackageBodyRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOraclePackageBodyRoot(const CString* pSchema = nullptr);
};

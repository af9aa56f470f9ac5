// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageRoot, the folder of one schema's packages (label 645
// "Packages", images 143/3, element type 117, multi-select 1032, stored parameter 0 the owner), a
// folder of the node kit. So far the folder itself: it lists nothing yet and announces no
// children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOraclePackageRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOraclePackageRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOraclePackageRoot(const CString* pSchema = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleFunctionRoot, the folder of one schema's stored functions (label 602
// "Functions", images 141/2, element type 106, multi-select 1032, stored parameter 0 the owner), a
// folder of the node kit. So far the folder itself: it lists nothing yet and announces no
// children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleFunctionRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleFunctionRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleFunctionRoot(const CString* pSchema = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeBodyRoot, the folder of one schema's type bodies (label 700 "Type
// Bodies", images 189/35, element type 133, multi-select 1032, stored parameter 0 the owner), a
// folder of the node kit. So far the folder itself: it lists nothing yet and announces no
// children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTypeBodyRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTypeBodyRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleTypeBodyRoot(const CString* pSchema = nullptr);
};

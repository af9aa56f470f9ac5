// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeRoot, the folder of one schema's object types (label 702 "Types",
// images 188/34, element type 134, multi-select 1032, stored parameter 0 the owner), a folder of
// the node kit. So far the folder itself: it lists nothing yet and announces no children. User-
// interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTypeRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTypeRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleTypeRoot(const CString* pSchema = nullptr);
};

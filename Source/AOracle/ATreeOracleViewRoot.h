// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleViewRoot, the folder of one schema's views (label 522 "Views", images
// 157/13, element type 136, multi-select 1032, stored parameter 0 the owner), a folder of the node
// kit. So far the folder itself: it lists nothing yet and announces no children. User-interface
// thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleViewRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleViewRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleViewRoot(const CString* pSchema = nullptr);
};

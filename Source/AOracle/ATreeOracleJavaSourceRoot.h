// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaSourceRoot, the folder of one schema's Java sources (label 610
// "Java Source", images 192/39, element type 111, multi-select 1024, stored parameter 0 the
// owner), a folder of the node kit. So far the folder itself: it lists nothing yet and announces
// no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleJavaSourceRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleJavaSourceRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleJavaSourceRoot(const CString* pSchema = nullptr);
};

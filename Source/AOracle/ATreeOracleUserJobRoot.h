// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUserJobRoot, the folder of the jobs of one schema's user (label 1351
// "User Jobs", images 5207/165, element type 206, multi-select 1024, stored parameter 0 the
// owner), a folder of the node kit. So far the folder itself: it lists nothing yet and announces
// no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleUserJobRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleUserJobRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleUserJobRoot(const CString* pSchema = nullptr);
};

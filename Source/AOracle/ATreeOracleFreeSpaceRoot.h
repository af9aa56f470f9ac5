// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleFreeSpaceRoot, the folder of the login user's free space per tablespace under an
// Oracle connection root (label 594 "Free Space", images 287/70, element type 193, multi-select 1024), a
// folder of the node kit made without arguments. So far the folder itself: it lists nothing yet and announces
// no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleFreeSpaceRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleFreeSpaceRoot)
public:
    ATreeOracleFreeSpaceRoot();
};

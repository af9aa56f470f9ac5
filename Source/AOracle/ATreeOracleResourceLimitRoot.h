// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleResourceLimitRoot, the folder of the login user's resource limits under an
// Oracle connection root (label 661 "Resource Limits", images 284/67, element type 186, multi-select 1024), a
// folder of the node kit made without arguments. So far the folder itself: it lists nothing yet and announces
// no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleResourceLimitRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleResourceLimitRoot)
public:
    ATreeOracleResourceLimitRoot();
};

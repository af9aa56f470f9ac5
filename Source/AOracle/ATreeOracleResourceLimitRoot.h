// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleResourceLimitRoot, the folder of the login user's resource limits under
// an Oracle connection root (label 661 "Resource Limits", images 284/67, element type 186,
// multi-select 1024), a folder of the node kit made without arguments. It counts and lists
// user_resource_limits, one ATreeOracleResourceLimit per resource in name order, labelled
// "name=limit"; no entries of its own in its menu, no New, no extract-all. User-interface thread
// only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleResourceLimitRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleResourceLimitRoot)
public:
    ATreeOracleResourceLimitRoot();
};

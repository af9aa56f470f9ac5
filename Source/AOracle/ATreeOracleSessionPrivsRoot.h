// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSessionPrivsRoot, the folder of the login user's session privileges under an
// Oracle connection root (label 670 "Session Privileges", images 286/69, element type 191, multi-select
// 1024), a folder of the node kit made without arguments. So far the folder itself: it lists nothing yet and
// announces no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSessionPrivsRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleSessionPrivsRoot)
public:
    ATreeOracleSessionPrivsRoot();
};

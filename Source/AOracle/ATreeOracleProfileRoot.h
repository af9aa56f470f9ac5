// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProfileRoot, the folder of the database's profiles under an Oracle connection
// root (label 659 "Profiles", images 288/71, element type 195, multi-select 1024), a folder of the node kit
// made without arguments. So far the folder itself: it lists nothing yet and announces no
// children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleProfileRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleProfileRoot)
public:
    ATreeOracleProfileRoot();
};

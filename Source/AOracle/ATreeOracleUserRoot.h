// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUserRoot, the folder of the database's users under an Oracle connection root
// (label 660 "Users", images 290/73, element type 198, multi-select 1024), a folder of the node kit
// made without arguments. So far the folder itself: it lists nothing yet and announces no
// children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleUserRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleUserRoot)
public:
    ATreeOracleUserRoot();
};

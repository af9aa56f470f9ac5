// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSystemTriggerRoot, the folder of the database-level triggers under an Oracle
// connection root (label 898 "Systemtriggers", images 5330/203, element type 202, multi-select 1032), a
// folder of the node kit made without arguments. So far the folder itself: it lists nothing yet and announces
// no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSystemTriggerRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleSystemTriggerRoot)
public:
    ATreeOracleSystemTriggerRoot();
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleRollbackRoot, the folder of the database's rollback segments under an Oracle
// connection root (label 662 "Rollbacksegments", images 283/66, element type 184, multi-select 1024), a
// folder of the node kit made without arguments. So far the folder itself: it lists nothing yet and announces
// no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleRollbackRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleRollbackRoot)
public:
    ATreeOracleRollbackRoot();
};

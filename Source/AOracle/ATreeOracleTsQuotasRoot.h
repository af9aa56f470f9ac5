// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTsQuotasRoot, the folder of the login user's tablespace quotas under an Oracle
// connection root (label 689 "Tablespace Quotas", images 285/68, element type 188, multi-select 1024), a
// folder of the node kit made without arguments. So far the folder itself: it lists nothing yet and announces
// no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTsQuotasRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTsQuotasRoot)
public:
    ATreeOracleTsQuotasRoot();
};

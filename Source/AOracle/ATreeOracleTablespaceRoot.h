// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTablespaceRoot, the folder of the database's tablespaces under an Oracle
// connection root (label 682 "Tablespaces", images 276/64, element type 180, multi-select 1024), a folder of
// the node kit made without arguments. So far the folder itself: it lists nothing yet and announces no
// children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTablespaceRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTablespaceRoot)
public:
    ATreeOracleTablespaceRoot();
};

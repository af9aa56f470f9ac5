// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProfileRoot, the folder of the database's profiles under an Oracle
// connection root (label 659 "Profiles", images 288/71, element type 195, multi-select 1024), a
// folder of the node kit made without arguments. It counts and lists sys.profname$, one
// ATreeOracleProfile per profile in name order; New opens the profile form; extract-all queues one
// AOracleProfileDDL per profile, and its menu entry and command are offered only while the login
// may read sys.profname$ (tested on every right click and focus change). User-interface thread
// only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleProfileRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleProfileRoot)
public:
    ATreeOracleProfileRoot();
};

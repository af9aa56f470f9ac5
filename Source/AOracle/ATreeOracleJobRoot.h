// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJobRoot, the folder of the database's jobs under an Oracle connection root
// (label 1260 "DBA Jobs", images 5207/165, element type 204, multi-select 1024), a folder of the node kit
// made without arguments. So far the folder itself: it lists nothing yet and announces no
// children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleJobRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleJobRoot)
public:
    ATreeOracleJobRoot();
};

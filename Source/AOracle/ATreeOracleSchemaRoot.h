// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSchemaRoot, the folder of the database's schemas under an Oracle connection root
// (label 665 "Schemas", images 146/0, element type 122, multi-select 1032), a folder of the node kit
// made without arguments. So far the folder itself: it lists nothing yet and announces no
// children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSchemaRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleSchemaRoot)
public:
    ATreeOracleSchemaRoot();
};

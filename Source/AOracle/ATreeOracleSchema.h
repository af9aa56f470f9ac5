// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSchema, the node of one schema (database user) in the Oracle tree
// (class name "ATreeOracleSchema", element type 121, images 146/0, multi-select 1032; stored
// parameter 0 the schema name, which is its schema). So far the node itself, labelled with the
// name its creator gives it: its folders are to come. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSchema : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleSchema)
public:
    // The schema name as stored parameter 0 when given.
    explicit ATreeOracleSchema(const CString* pName = nullptr);
};

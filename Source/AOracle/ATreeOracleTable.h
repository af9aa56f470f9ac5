// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTable, the node of one table in the Oracle tree (class name
// "ATreeOracleTable", element type 128, images 153/9; stored parameters 0 the owner, 1 the table
// name, which are its schema and object name). So far the node itself: its folders (columns,
// constraints, dependencies ...) are to come, and it announces them with its placeholder child.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTable : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTable)
public:
    // Owner and table name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleTable(const CString* pOwner = nullptr, const CString* pName = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleObjectTable, the node of one object table in the Oracle tree (class name
// "ATreeOracleObjectTable", element type 137, images 190/36, multi-select 1024; stored parameters 0 the
// owner, 1 the table name, which are its schema and object name), an object node of the node kit. So far its
// facts and pictures: it has no children and no commands of its own yet. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleObjectTable : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleObjectTable)
public:
    // Owner and table name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleObjectTable(const CString* pOwner = nullptr, const CString* pName = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleObjectTableColumnRoot, the column folder of an object table (label
// 383 "Columns", images 162/18, element type 158, multi-select 1024; stored parameters 0 the
// owner, 1 the object table's name, which are its schema and object name), a folder of the node
// kit that lists nothing: it runs no statement, and has an expand button only where nodes do not
// report their children (CheckChild not "1", a project being read, a tree filter in force).
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleObjectTableColumnRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleObjectTableColumnRoot)
public:
    enum : int
    {
        kElementType = 158,
    };

    // Owner and object table name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleObjectTableColumnRoot(const CString* pSchema = nullptr,
                                              const CString* pTableName = nullptr);
};

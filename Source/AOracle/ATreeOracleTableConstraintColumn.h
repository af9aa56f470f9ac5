// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableConstraintColumn, the node of one column of a constraint in the
// Oracle tree (class name "ATreeOracleTableConstraintColumn", element type 143, images 162/18 as a
// table column's, multi-select 1024; stored parameter 0 the schema of the node that lists it), a
// leaf of the node kit without a form, drop, DDL generator or commands of its own. The
// constraint node and its reference nodes make one per column, named with the column.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTableConstraintColumn : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTableConstraintColumn)
public:
    enum : int
    {
        kElementType = 143,
    };

    // The schema as stored parameter 0 when given.
    explicit ATreeOracleTableConstraintColumn(const CString* pSchema = nullptr);
};

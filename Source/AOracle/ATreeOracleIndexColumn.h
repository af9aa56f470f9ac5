// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleIndexColumn, the leaf of one column of an index in the Oracle tree
// (class name "ATreeOracleIndexColumn", element type 147, images 162/18, multi-select 1024;
// stored parameter 0 the schema of the index, no object name), an object node of the node kit.
// The index node makes it and names it with the column's label (its declaration or the index
// expression); it has no actions of its own. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleIndexColumn : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleIndexColumn)
public:
    // The index's schema as stored parameter 0 when it is given.
    explicit ATreeOracleIndexColumn(const CString* pSchema = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleObjectTable, the node of one object table in the Oracle tree (class name
// "ATreeOracleObjectTable", element type 137, images 190/36, multi-select 1024: extract; stored parameters 0
// the owner, 1 the table name, which are its schema and object name), an object node of the node kit.
// Expanded it reads the table's object type (one statement) and shows it as an ATreeOracleType labelled
// "<owner>.<type>", then its eight sub-folders: columns, constraints, triggers, indexes, snapshot logs, the
// grants made on it, what it depends on and what depends on it; a failed read shows none of them. Extract
// objects adds one AOracleObjectTableDDL. No form and no drop. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleObjectTable : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleObjectTable)

    // Per row of the type statement its type node; after the last row the eight sub-folders.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};

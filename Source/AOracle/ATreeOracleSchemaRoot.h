// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSchemaRoot, the folder of the database's schemas under an Oracle
// connection root (label 665 "Schemas", images 146/0, element type 122, multi-select 1032), a
// folder of the node kit made without arguments. It lists the schemas that own objects (and
// PUBLIC) as ATreeOracleSchema nodes in name order and counts them; the login schema (the
// connection's current schema, else the login user) is shown once among them, under its own name
// when it owns objects, else under "New Schema <name>" (string 1350) in its place in name order,
// and is then not counted. Extract-all runs the schema extract for each schema listed. The
// compile commands of its menu are the main frame's. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSchemaRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleSchemaRoot)

    // AOracleUtil::ExtractSchemas of the listed schemas: TRUE when every one has its generators
    // on the extract list; FALSE (the list as it was) when a statement failed or an Escape stopped
    // it, and without an Oracle connection.
    BOOL OnExtractObject() override;
    // Each row's schema; the login schema merged in before the first name that sorts after it
    // (byte by byte), or after the last row when none does, unless a row carries its name.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

private:
    BOOL m_bLoginMerged = FALSE; // the login schema has its node in this expansion
};

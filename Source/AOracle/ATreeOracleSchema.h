// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSchema, the node of one schema (database user) in the Oracle tree
// (class name "ATreeOracleSchema", element type 121, images 146/0, multi-select 1032; stored
// parameter 0 the schema name, which is its schema), an object node of the node kit without form
// or drop. Labelled with the name its creator gives it; expanded it shows the folders of the
// schema's objects, 23 of them, 24 for the schema "SYS" (exactly so), which has the directories
// as well; no statement runs for them. Extract objects queues a generator for every object of the
// schema; the compile commands of its menu are the main frame's. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSchema : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleSchema)

    // The schema extract (AOracleUtil::ExtractSchema) on the node's connection: TRUE when every
    // object of the schema has its generator on the extract list; FALSE when its statement failed
    // or an Escape stopped it, the list then as it was. FALSE without an Oracle connection.
    BOOL OnExtractObject() override;
};

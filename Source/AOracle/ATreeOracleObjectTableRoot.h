// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleObjectTableRoot, the folder of one schema's object tables (label 615
// "Object Tables", images 190/36, element type 113, multi-select 1024; stored parameter 0 the
// owner), a folder of the node kit: it counts and lists the owner's object tables as
// ATreeOracleObjectTable nodes and extracts one AOracleObjectTableDDL per table. It offers no
// "Add object" (New only puts the next form in create mode). User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleObjectTableRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleObjectTableRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleObjectTableRoot(const CString* pSchema = nullptr);
};

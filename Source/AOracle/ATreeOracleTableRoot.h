// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableRoot, the folder of one schema's tables (label 520 "Tables",
// images 153/9, element type 129, multi-select 1024, stored parameter 0 the owner), the folder
// every other Oracle folder is built like: a row of the node kit and nothing else. It counts the
// owner's tables when it is inserted, lists them as ATreeOracleTable nodes when it expands (an
// Escape asks whether to stop), extracts one AOracleTableDDL per table and opens the empty table
// form for "Add object". User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTableRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTableRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleTableRoot(const CString* pSchema = nullptr);
};

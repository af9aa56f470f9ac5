// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSynonymRoot, the folder of one schema's synonyms (label 675
// "Synonyms", images 159/15, element type 127, multi-select 1024, stored parameter 0 the owner), a
// folder of the node kit like the table folder: it counts the owner's synonyms (PUBLIC's under
// the schema PUBLIC), lists them as ATreeOracleSynonym nodes, extracts one AOracleSynonymDDL per
// synonym and opens the empty synonym form for "Add object". User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSynonymRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleSynonymRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleSynonymRoot(const CString* pSchema = nullptr);
};

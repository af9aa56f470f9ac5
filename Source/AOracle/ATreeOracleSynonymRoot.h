// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSynonymRoot, the folder of one schema's synonyms (label 675
// "Synonyms", images 159/15, element type 127, multi-select 1024, stored parameter 0 the owner), a
// folder of the node kit. So far the folder itself: it lists nothing yet and announces no
// children. User-interface thread only.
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

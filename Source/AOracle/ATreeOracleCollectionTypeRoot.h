// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCollectionTypeRoot, the folder of one schema's collection types
// (label 576 "Collection Types", images 191/37, element type 102, multi-select 1024, stored
// parameter 0 the owner), a folder of the node kit. So far the folder itself: it lists nothing yet
// and announces no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleCollectionTypeRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleCollectionTypeRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleCollectionTypeRoot(const CString* pSchema = nullptr);
};

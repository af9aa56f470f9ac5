// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleIndexRoot, the folder of one schema's indexes (label 387 "Indexes",
// images 155/11, element type 108, multi-select 1024, stored parameter 0 the owner), a folder of
// the node kit. So far the folder itself: it lists nothing yet and announces no children. User-
// interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleIndexRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleIndexRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleIndexRoot(const CString* pSchema = nullptr);
};

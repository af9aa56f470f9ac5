// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleLibraryRoot, the folder of one schema's libraries (label 614
// "Libraries", images 168/25, element type 112, multi-select 1024, stored parameter 0 the owner),
// a folder of the node kit. So far the folder itself: it lists nothing yet and announces no
// children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleLibraryRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleLibraryRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleLibraryRoot(const CString* pSchema = nullptr);
};

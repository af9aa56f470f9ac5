// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDirectoryRoot, the folder of one schema's directories (only the
// schema SYS shows it) (label 593 "Directories", images 197/41, element type 104, multi-select
// 1024, stored parameter 0 the owner), a folder of the node kit. So far the folder itself: it
// lists nothing yet and announces no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleDirectoryRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleDirectoryRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleDirectoryRoot(const CString* pSchema = nullptr);
};

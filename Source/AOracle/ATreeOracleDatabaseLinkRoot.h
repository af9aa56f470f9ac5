// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDatabaseLinkRoot, the folder of one schema's database links (label
// 586 "Database Links", images 161/17, element type 103, multi-select 1024, stored parameter 0 the
// owner), a folder of the node kit. So far the folder itself: it lists nothing yet and announces
// no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleDatabaseLinkRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleDatabaseLinkRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleDatabaseLinkRoot(const CString* pSchema = nullptr);
};

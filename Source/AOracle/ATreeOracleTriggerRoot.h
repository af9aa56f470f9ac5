// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTriggerRoot, the folder of one schema's triggers (label 521
// "Triggers", images 154/10, element type 131, multi-select 1032, stored parameter 0 the owner), a
// folder of the node kit. So far the folder itself: it lists nothing yet and announces no
// children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTriggerRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTriggerRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleTriggerRoot(const CString* pSchema = nullptr);
};

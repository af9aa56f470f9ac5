// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProcedureRoot, the folder of one schema's stored procedures (label
// 518 "Procedures", images 1527/1, element type 119, multi-select 1032, stored parameter 0 the
// owner), a folder of the node kit. So far the folder itself: it lists nothing yet and announces
// no children. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleProcedureRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleProcedureRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleProcedureRoot(const CString* pSchema = nullptr);
};

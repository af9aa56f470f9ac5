// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleOperatorRoot, the folder of one schema's operators (label 617
// "Operators", images 365/89, element type 200, multi-select 1024, stored parameter 0 the owner),
// a folder of the node kit. It counts and lists the owner's operators in sys.all_operators, one
// ATreeOracleOperator per operator, named after it. No entries of its own, no New, no
// extract-all. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleOperatorRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleOperatorRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleOperatorRoot(const CString* pSchema = nullptr);
};

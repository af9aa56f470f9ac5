// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDependentOnRoot, the folder of the objects that one object depends on
// (label 589 "Dependent On", images 165/21, element type 148, multi-select 1024; stored
// parameters 0 the owner, 1 the object name, 2 the object type or nothing), a folder of the node
// kit. So far the folder itself: it lists nothing yet and announces no children.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleDependentOnRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleDependentOnRoot)
public:
    // Owner, object name and (when given) the object type as stored parameters 0 to 2, when owner
    // and name are given.
    explicit ATreeOracleDependentOnRoot(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                        const CString* pType = nullptr);
};

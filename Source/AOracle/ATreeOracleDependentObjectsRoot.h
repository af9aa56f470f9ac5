// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDependentObjectsRoot, the folder of the objects that depend on one
// object (label 588 "Dependent Objects", images 166/22, element type 150, multi-select 1024;
// stored parameters 0 the owner, 1 the object name, 2 the object type or nothing), a folder of
// the node kit. So far the folder itself: it lists nothing yet and announces no children.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleDependentObjectsRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleDependentObjectsRoot)
public:
    // Owner, object name and (when given) the object type as stored parameters 0 to 2, when owner
    // and name are given.
    explicit ATreeOracleDependentObjectsRoot(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                             const CString* pType = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeTypeBodyRoot, the "Body" folder of an object type (label 644,
// images 189/35, element type 162, multi-select 1024; stored parameters 0 the type owner, 1 the
// type name), a listing folder of the node kit: it counts and lists the type's body (none or one),
// an ATreeOracleTypeBody valid exactly when its status reads "VALID". No commands, New or
// extract of its own. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTypeTypeBodyRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTypeTypeBodyRoot)
public:
    // Owner and type name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleTypeTypeBodyRoot(const CString* pOwner = nullptr, const CString* pName = nullptr);
};

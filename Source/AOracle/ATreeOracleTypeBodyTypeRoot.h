// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeBodyTypeRoot, the "Spec" folder of a type body (label 642,
// images 188/34, element type 167, multi-select 1024; stored parameters 0 the owner, 1 the type
// name), a listing folder of the node kit: it counts and lists the body's type header, an
// ATreeOracleType, which reads its own status. No commands, New or extract of its own.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTypeBodyTypeRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTypeBodyTypeRoot)
public:
    // Owner and type name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleTypeBodyTypeRoot(const CString* pOwner = nullptr, const CString* pName = nullptr);
};

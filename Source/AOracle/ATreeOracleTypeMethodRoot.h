// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeMethodRoot, the "Methods" folder of an object type (label 701,
// images 252/57, element type 161, multi-select 1024; stored parameters 0 the type owner, 1 the
// type name), a listing folder of the node kit: it counts and lists the type's methods in method
// number order, one ATreeOracleTypeMethod per row with its result count and method number,
// labelled "<name>(<method type in lower case>)". No commands, New or extract of its own.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTypeMethodRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTypeMethodRoot)
public:
    // Owner and type name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleTypeMethodRoot(const CString* pOwner = nullptr, const CString* pName = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleType, the node of one object type in the Oracle tree (class name
// "ATreeOracleType", element type 132, icon 188, image 34 while valid and 58 while not, multi-select 1033;
// stored parameters 0 the owner, 1 the type name, which are its schema and object name), an object node of
// the node kit. So far its facts and pictures: it has no children and no commands of its own yet.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleType : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleType)
public:
    // Owner and type name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleType(const CString* pOwner = nullptr, const CString* pName = nullptr);
};

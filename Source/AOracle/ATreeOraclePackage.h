// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackage, the node of one package specification in the Oracle tree (class name
// "ATreeOraclePackage", element type 114, icon 143, image 3 while valid and 7 while not, multi-select 1033;
// stored parameters 0 the owner, 1 the package name, which are its schema and object name), an object node of
// the node kit. So far its facts and pictures: it has no children and no commands of its own yet.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOraclePackage : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOraclePackage)
public:
    // Owner and package name as stored parameters 0 and 1 when both are given.
    explicit ATreeOraclePackage(const CString* pOwner = nullptr, const CString* pName = nullptr);
};

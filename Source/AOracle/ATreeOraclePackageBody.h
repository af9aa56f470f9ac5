// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageBody, the node of one package body in the Oracle tree (class name
// "ATreeOraclePackageBody", element type 115, icon 144, image 4 while valid and 8 while not, multi-select
// 1033; stored parameters 0 the owner, 1 the package body name, which are its schema and object name), an
// object node of the node kit. So far its facts and pictures: it has no children and no commands of its own
// yet. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOraclePackageBody : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOraclePackageBody)
public:
    // Owner and package body name as stored parameters 0 and 1 when both are given.
    explicit ATreeOraclePackageBody(const CString* pOwner = nullptr, const CString* pName = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeAttribute, the leaf of one attribute of an object type (class
// name "ATreeOracleTypeAttribute", element type 163, icon 162, image 18, multi-select 1024;
// stored parameters 0 the type owner, 1 the attribute name, which are its schema and object name),
// an object node of the node kit. Its folder names it with its type and size. No children,
// commands, form or statement of its own. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTypeAttribute : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTypeAttribute)
public:
    // Owner and attribute name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleTypeAttribute(const CString* pOwner = nullptr, const CString* pName = nullptr);
};

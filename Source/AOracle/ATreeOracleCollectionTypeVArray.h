// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCollectionTypeVArray, the node of one varying-array collection type in the
// Oracle tree (class name "ATreeOracleCollectionTypeVArray", element type 170, images 256/61, multi-select
// 1025; stored parameters 0 the owner, 1 the type name, which are its schema and object name), an object node
// of the node kit. So far its facts and pictures: it has no children and no commands of its own yet.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleCollectionTypeVArray : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleCollectionTypeVArray)
public:
    // Owner and type name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleCollectionTypeVArray(const CString* pOwner = nullptr, const CString* pName = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJavaClass, the node of one Java class stored in a schema (class name
// "ATreeOracleJavaClass", element type 177, multi-select 1024; stored parameters 0 the owner, 1 the
// object name, which are its schema and object name), a leaf object node of the node kit labelled
// by its folder with the object name. Its valid flag (the object's status is "VALID"; a node made
// by a constructor, a clone or the project reader starts valid) picks its pictures when it is
// inserted: icon 192 and image 38 while valid, icon 261 and image 63 while not. No form, drop,
// DDL generator or entries of its own. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleJavaClass : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleJavaClass)
public:
    // Owner and object name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleJavaClass(const CString* pOwner = nullptr, const CString* pName = nullptr);
};

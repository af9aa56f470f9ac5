// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUser, the node of one database user (class name "ATreeOracleUser",
// element type 197, images 290/73, multi-select 1025; stored parameters 0 the folder's schema,
// 1 the user name, which is its object name), an object node of the node kit labelled with the
// user name by its folder. So far the node itself: its form, drop and extract are to come.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleUser : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleUser)
public:
    // Schema and user name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleUser(const CString* pSchema = nullptr, const CString* pName = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleFreeSpace, the login user's free space in one tablespace (class name
// "ATreeOracleFreeSpace", element type 192, images 287/70, multi-select 1024; stored parameters 0
// the folder's schema - empty -, 1 the folder's text "<tablespace> Free = <n>K", which is both
// its object name and its label), a leaf of the node kit. The figure is the one of the moment
// its folder listed it. It only shows: no form, no statement, no DDL, nothing in its menu or
// focus beyond the Oracle node base's. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleFreeSpace : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleFreeSpace)
public:
    // Schema and the folder's text as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleFreeSpace(const CString* pSchema = nullptr, const CString* pText = nullptr);
};

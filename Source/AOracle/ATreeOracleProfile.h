// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProfile, the node of one profile (class name "ATreeOracleProfile",
// element type 194, images 288/71, multi-select 1025; stored parameters 0 the folder's schema, 1
// the profile name, which is its object name), an object node of the node kit labelled with the
// profile name by its folder. So far the node itself: its users' folder, form, drop and extract
// are to come, and it announces the folder with its placeholder. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleProfile : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleProfile)
public:
    // Schema and profile name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleProfile(const CString* pSchema = nullptr, const CString* pName = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleResourceLimit, one resource limit of the login user (class name
// "ATreeOracleResourceLimit", element type 187, images 284/67, multi-select 1024; stored
// parameters 0 the folder's schema - empty -, 1 the resource name, which is its object name), a
// leaf of the node kit made by the resource limits folder, which labels it "name=limit". It only
// shows: no form, no statement, no DDL, nothing in its menu or focus beyond the Oracle node
// base's. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleResourceLimit : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleResourceLimit)
public:
    // Schema and resource name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleResourceLimit(const CString* pSchema = nullptr,
                                      const CString* pResourceName = nullptr);
};

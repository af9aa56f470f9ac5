// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSessionPrivs, one privilege in force in the login's session (class
// name "ATreeOracleSessionPrivs", element type 190, images 286/69, multi-select 1024; stored
// parameters 0 the folder's schema - empty -, 1 the privilege, which is its object name), a leaf
// of the node kit made by the session privileges folder and labelled with the privilege. It only
// shows: no form, no statement, no DDL, nothing in its menu or focus beyond the Oracle node
// base's. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSessionPrivs : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleSessionPrivs)
public:
    // Schema and privilege as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleSessionPrivs(const CString* pSchema = nullptr, const CString* pPrivilege = nullptr);
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUser, the node of one database user (class name "ATreeOracleUser",
// element type 197, images 290/73, multi-select 1025: drop and extract; stored parameters 0 the
// creating folder's schema, empty under a tablespace's dependent objects, 1 the user name, which
// is its object name), a leaf object node of the node kit labelled with the user name by its
// folder (the users folder, a profile's users, a tablespace's dependent objects). A double click
// (while it does not expand the node), New and Alter open the user form (AOracleUserDlg); a
// user belongs to no schema, so its drop is "DROP USER  <name>"
// (two blanks, no CASCADE) and its message names it alone; Extract objects adds one
// AOracleUserDDL and is offered while the login may read sys.dba_users (tested on every right
// click and focus change). User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleUser : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleUser)
public:
    // Schema and user name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleUser(const CString* pSchema = nullptr, const CString* pName = nullptr);
};

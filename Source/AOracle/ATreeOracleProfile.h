// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProfile, the node of one profile (class name "ATreeOracleProfile",
// element type 194, images 288/71, multi-select 1025: drop and extract; stored parameters 0 the
// folder's schema, 1 the profile name, which is its object name), an object node of the node kit
// labelled with the profile name by its folder. Expanded it shows one folder, the users that have
// the profile (ATreeOracleProfileUserRoot, made once; none while a project is read). A double
// click (while it does not expand the node), New and Alter open the profile form
// (AOracleProfileDlg); a profile belongs to no schema, so its drop is "DROP PROFILE  <name>" (two
// blanks, no CASCADE) and its message names it alone; Extract objects adds one AOracleProfileDDL
// and is offered while the login may read sys.profname$ (tested on every right click and focus
// change). User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleProfile : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleProfile)
public:
    // Schema and profile name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleProfile(const CString* pSchema = nullptr, const CString* pName = nullptr);
};

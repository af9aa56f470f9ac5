// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSessionPrivsRoot, the folder of the privileges in force in the login's
// session under an Oracle connection root (label 670 "Session Privileges", images 286/69, element
// type 191, multi-select 1024), a folder of the node kit made without arguments. It counts and
// lists sys.session_privs, one ATreeOracleSessionPrivs per privilege in name order; no entries of
// its own in its menu, no New, no extract-all. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSessionPrivsRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleSessionPrivsRoot)
public:
    ATreeOracleSessionPrivsRoot();
};

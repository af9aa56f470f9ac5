// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUserRoot, the folder of the database's users under an Oracle connection
// root (label 660 "Users", images 290/73, element type 198, multi-select 1024), a folder of the
// node kit made without arguments. It counts and lists sys.all_users, one ATreeOracleUser per user
// in name order; New opens the user form; extract-all queues one AOracleUserDDL per user, and its
// menu entry and command are offered only while the login may read sys.dba_users (tested on every
// right click and focus change). User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleUserRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleUserRoot)
public:
    ATreeOracleUserRoot();
};

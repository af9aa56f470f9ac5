// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLUsergroupRoot, the folder of the groups of the whole server
// (label 983 "Groups") (element type 616, images 879/136). It counts its rows when it is inserted
// and lists them when it expands: one ATreePostgreSQLUsergroup per group, in name order. A row of
// the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLUsergroupRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLUsergroupRoot)
public:
    ATreePostgreSQLUsergroupRoot();
};

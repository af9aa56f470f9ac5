// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLUserRoot, the folder of the users of the whole server (label
// 982 "Users") (element type 623, images 880/143). It counts its rows when it is inserted and lists
// them when it expands: one ATreePostgreSQLUser per user, in name order. A row of the node kit.
// User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLUserRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLUserRoot)
public:
    ATreePostgreSQLUserRoot();
};

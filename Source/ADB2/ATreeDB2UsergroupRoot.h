// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2UsergroupRoot, the folder "Usergroups" of a DB2 root (element type 819,
// images 5264/194). It runs no statement and stays empty; its menu offers Extract objects and
// "Insert a new user", both enabled on focus. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2UsergroupRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2UsergroupRoot)
public:
    ATreeDB2UsergroupRoot();
};

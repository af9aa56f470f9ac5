// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2UserRoot, the folder "Users" of a DB2 root (element type 817, images
// 5263/193). It runs no statement and stays empty; its menu offers Extract objects and "Insert a
// new user", both enabled on focus. User-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2UserRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2UserRoot)
public:
    ATreeDB2UserRoot();
};

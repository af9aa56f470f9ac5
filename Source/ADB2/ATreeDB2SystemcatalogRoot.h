// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2SystemcatalogRoot, the folder "Systemcatalogs" of a DB2 root (element type
// 815, images 5262/192): the catalogue views of schema SYSCAT as leaves, counted. User-interface
// thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

class ATreeDB2SystemcatalogRoot : public ATreeDB2Element
{
    DECLARE_DYNCREATE(ATreeDB2SystemcatalogRoot)
public:
    ATreeDB2SystemcatalogRoot();
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceChildFrame, the tabbed frame of the instance manager
// (document template 39): the pages "Basic parameters", "Specific parameters", "Complex
// optimization parameters" and "Inherited parameters", no Show DDL page. Its client area gets the
// context-help toolbar, then the tab strip and the first page. User-interface thread only.
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleInstanceChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleInstanceChildFrame)

protected:
    AOracleInstanceChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleExplainPlanChildFrame, the child frame of document template 16. An empty
// CMDIChildWnd until the subsystem that owns these windows fills it in; its runtime class lets the template's
// opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleExplainPlanChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleExplainPlanChildFrame)

protected:
    AOracleExplainPlanChildFrame() = default;
};

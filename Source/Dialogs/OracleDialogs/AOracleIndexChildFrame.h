// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleIndexChildFrame, the child frame of document template 13. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleIndexChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleIndexChildFrame)

protected:
    AOracleIndexChildFrame() = default;
};

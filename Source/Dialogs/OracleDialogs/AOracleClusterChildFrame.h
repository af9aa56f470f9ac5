// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleClusterChildFrame, the child frame of document template 14. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleClusterChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleClusterChildFrame)

protected:
    AOracleClusterChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorChildFrame, the child frame of document template 40. An empty
// CMDIChildWnd until the subsystem that owns these windows fills it in; its runtime class lets the template's
// opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleDatabaseMonitorChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorChildFrame)

protected:
    AOracleDatabaseMonitorChildFrame() = default;
};

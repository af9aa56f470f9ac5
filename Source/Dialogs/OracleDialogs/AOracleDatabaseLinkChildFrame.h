// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseLinkChildFrame, the child frame of document template 15. An empty
// CMDIChildWnd until the subsystem that owns these windows fills it in; its runtime class lets the template's
// opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleDatabaseLinkChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleDatabaseLinkChildFrame)

protected:
    AOracleDatabaseLinkChildFrame() = default;
};

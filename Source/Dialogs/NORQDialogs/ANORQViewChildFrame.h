// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ANORQViewChildFrame, the child frame of document template 66. An empty CMDIChildWnd until
// the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class ANORQViewChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(ANORQViewChildFrame)

protected:
    ANORQViewChildFrame() = default;
};

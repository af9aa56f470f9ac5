// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDBAToolBoxChildFrame, the child frame of document template 57. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleDBAToolBoxChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleDBAToolBoxChildFrame)

protected:
    AOracleDBAToolBoxChildFrame() = default;
};

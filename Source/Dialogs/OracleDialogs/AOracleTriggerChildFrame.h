// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTriggerChildFrame, the child frame of document template 23. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleTriggerChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleTriggerChildFrame)

protected:
    AOracleTriggerChildFrame() = default;
};

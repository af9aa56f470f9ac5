// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOraclePrimaryKeyChildFrame, the child frame of document template 46. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOraclePrimaryKeyChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOraclePrimaryKeyChildFrame)

protected:
    AOraclePrimaryKeyChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleForeignKeyChildFrame, the child frame of document template 49. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleForeignKeyChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleForeignKeyChildFrame)

protected:
    AOracleForeignKeyChildFrame() = default;
};

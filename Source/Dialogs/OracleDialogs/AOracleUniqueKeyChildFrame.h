// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleUniqueKeyChildFrame, the child frame of document template 48. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleUniqueKeyChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleUniqueKeyChildFrame)

protected:
    AOracleUniqueKeyChildFrame() = default;
};

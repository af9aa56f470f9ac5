// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleRollbackChildFrame, the child frame of document template 45. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleRollbackChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleRollbackChildFrame)

protected:
    AOracleRollbackChildFrame() = default;
};

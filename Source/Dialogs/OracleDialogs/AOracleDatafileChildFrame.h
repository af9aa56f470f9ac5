// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatafileChildFrame, the child frame of document template 44. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleDatafileChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleDatafileChildFrame)

protected:
    AOracleDatafileChildFrame() = default;
};

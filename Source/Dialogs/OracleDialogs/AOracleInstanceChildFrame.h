// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleInstanceChildFrame, the child frame of document template 39. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleInstanceChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleInstanceChildFrame)

protected:
    AOracleInstanceChildFrame() = default;
};

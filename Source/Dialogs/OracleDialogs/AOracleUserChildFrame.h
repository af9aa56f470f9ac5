// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleUserChildFrame, the child frame of document template 34. An empty CMDIChildWnd until
// the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleUserChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleUserChildFrame)

protected:
    AOracleUserChildFrame() = default;
};

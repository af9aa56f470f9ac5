// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleJobChildFrame, the child frame of document template 47. An empty CMDIChildWnd until
// the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleJobChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleJobChildFrame)

protected:
    AOracleJobChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleProfileChildFrame, the child frame of document template 28. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleProfileChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleProfileChildFrame)

protected:
    AOracleProfileChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleCheckKeyChildFrame, the child frame of document template 50. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleCheckKeyChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleCheckKeyChildFrame)

protected:
    AOracleCheckKeyChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleSequenceChildFrame, the child frame of document template 11. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleSequenceChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleSequenceChildFrame)

protected:
    AOracleSequenceChildFrame() = default;
};

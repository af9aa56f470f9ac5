// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTableChildFrame, the child frame of document template 24. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleTableChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleTableChildFrame)

protected:
    AOracleTableChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTablespaceChildFrame, the child frame of document template 43. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleTablespaceChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleTablespaceChildFrame)

protected:
    AOracleTablespaceChildFrame() = default;
};

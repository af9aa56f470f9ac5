// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CSessionChildFrame, the child frame of document template 30. An empty CMDIChildWnd until
// the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class CSessionChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CSessionChildFrame)

protected:
    CSessionChildFrame() = default;
};

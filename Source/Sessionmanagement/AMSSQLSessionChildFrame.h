// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLSessionChildFrame, the child frame of document template 53. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AMSSQLSessionChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AMSSQLSessionChildFrame)

protected:
    AMSSQLSessionChildFrame() = default;
};

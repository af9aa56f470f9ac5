// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLDBAToolBoxChildFrame, the child frame of document template 55. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AMSSQLDBAToolBoxChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AMSSQLDBAToolBoxChildFrame)

protected:
    AMSSQLDBAToolBoxChildFrame() = default;
};

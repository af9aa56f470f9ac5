// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySQLDBAToolBoxChildFrame, the child frame of document template 63. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AMySQLDBAToolBoxChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AMySQLDBAToolBoxChildFrame)

protected:
    AMySQLDBAToolBoxChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlIndexChildFrame, the child frame of document template 52. An empty CMDIChildWnd until
// the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AMySqlIndexChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AMySqlIndexChildFrame)

protected:
    AMySqlIndexChildFrame() = default;
};

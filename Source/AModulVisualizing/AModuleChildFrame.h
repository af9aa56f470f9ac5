// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AModuleChildFrame, the child frame of document template 58. An empty CMDIChildWnd until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AModuleChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AModuleChildFrame)

protected:
    AModuleChildFrame() = default;
};

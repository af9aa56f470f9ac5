// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CFtpWandererChildFrame, the child frame of document template 60. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class CFtpWandererChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CFtpWandererChildFrame)

protected:
    CFtpWandererChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CLockChildFrame, the child frame of document template 8. An empty CMDIChildWnd until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class CLockChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CLockChildFrame)

protected:
    CLockChildFrame() = default;
};

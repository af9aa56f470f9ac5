// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AAnalyticUserChildFrame, the child frame of document template 65. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AAnalyticUserChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AAnalyticUserChildFrame)

protected:
    AAnalyticUserChildFrame() = default;
};

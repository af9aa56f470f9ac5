// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AAnalyticDomainChildFrame, the child frame of document template 64. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AAnalyticDomainChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AAnalyticDomainChildFrame)

protected:
    AAnalyticDomainChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlUserChildFrame, the child frame of document template 36. An empty CMDIChildWnd until
// the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AMySqlUserChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AMySqlUserChildFrame)

protected:
    AMySqlUserChildFrame() = default;
};

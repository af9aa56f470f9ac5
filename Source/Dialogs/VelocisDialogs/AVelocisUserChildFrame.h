// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AVelocisUserChildFrame, the child frame of document template 35. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AVelocisUserChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AVelocisUserChildFrame)

protected:
    AVelocisUserChildFrame() = default;
};

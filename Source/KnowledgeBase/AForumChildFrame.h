// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumChildFrame, the child frame of document template 37. An empty CMDIChildWnd until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AForumChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AForumChildFrame)

protected:
    AForumChildFrame() = default;
};

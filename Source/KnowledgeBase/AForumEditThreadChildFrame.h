// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumEditThreadChildFrame, the child frame of document template 41. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AForumEditThreadChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AForumEditThreadChildFrame)

protected:
    AForumEditThreadChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumThreadChildFrame, the child frame of document template 38. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AForumThreadChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AForumThreadChildFrame)

protected:
    AForumThreadChildFrame() = default;
};

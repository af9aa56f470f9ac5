// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ANORQSynonymChildFrame, the child frame of document template 67. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class ANORQSynonymChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(ANORQSynonymChildFrame)

protected:
    ANORQSynonymChildFrame() = default;
};

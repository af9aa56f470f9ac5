// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AObjectFinderChildFrame, the child frame of document template 10. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AObjectFinderChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AObjectFinderChildFrame)

protected:
    AObjectFinderChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CBrowseChildFrame, the child frame of document template 9. An empty CMDIChildWnd until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class CBrowseChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CBrowseChildFrame)

protected:
    CBrowseChildFrame() = default;
};

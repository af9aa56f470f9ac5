// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CChildFrame, the child frame of document template 1. An empty CMDIChildWnd until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class CChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CChildFrame)

protected:
    CChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlTableChildFrame, the child frame of document template 51. An empty CMDIChildWnd until
// the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AMySqlTableChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AMySqlTableChildFrame)

protected:
    AMySqlTableChildFrame() = default;
};

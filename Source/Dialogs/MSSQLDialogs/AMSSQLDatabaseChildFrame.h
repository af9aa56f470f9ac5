// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLDatabaseChildFrame, the child frame of document template 59. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AMSSQLDatabaseChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AMSSQLDatabaseChildFrame)

protected:
    AMSSQLDatabaseChildFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleLibraryChildFrame, the child frame of document template 21. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleLibraryChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleLibraryChildFrame)

protected:
    AOracleLibraryChildFrame() = default;
};

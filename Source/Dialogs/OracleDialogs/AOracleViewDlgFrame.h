// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleViewDlgFrame, the child frame of document template 25. An empty CMDIChildWnd until
// the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleViewDlgFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleViewDlgFrame)

protected:
    AOracleViewDlgFrame() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CDirFrame, the child frame of document template 61. An empty CMDIChildWnd until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class CDirFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CDirFrame)

protected:
    CDirFrame() = default;
};

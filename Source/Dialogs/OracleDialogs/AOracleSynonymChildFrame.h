// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleSynonymChildFrame, the child frame of document template 12. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleSynonymChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleSynonymChildFrame)

protected:
    AOracleSynonymChildFrame() = default;
};

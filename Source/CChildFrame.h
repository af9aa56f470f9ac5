// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CChildFrame, the child frame of document template 1. A plain AChildFrm until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "AChildFrm.h"

class CChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(CChildFrame)

protected:
    CChildFrame() = default;
};

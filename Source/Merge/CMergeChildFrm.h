// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CMergeChildFrm, the child frame of document template 62. An empty CMDIChildWnd until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class CMergeChildFrm : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CMergeChildFrm)

protected:
    CMergeChildFrm() = default;
};

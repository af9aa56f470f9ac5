// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleCollectionChildFrame, the child frame of document template 29. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AOracleCollectionChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AOracleCollectionChildFrame)

protected:
    AOracleCollectionChildFrame() = default;
};

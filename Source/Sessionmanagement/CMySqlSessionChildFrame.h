// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CMySqlSessionChildFrame, the child frame of document template 31. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class CMySqlSessionChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CMySqlSessionChildFrame)

protected:
    CMySqlSessionChildFrame() = default;
};

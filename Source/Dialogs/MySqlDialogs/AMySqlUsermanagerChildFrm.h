// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlUsermanagerChildFrm, the child frame of document template 33. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AMySqlUsermanagerChildFrm : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AMySqlUsermanagerChildFrm)

protected:
    AMySqlUsermanagerChildFrm() = default;
};

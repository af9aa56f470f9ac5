// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLProcedureChildFrm, the child frame of document template 54. An empty CMDIChildWnd
// until the subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CMDIChildWnd.h"

class AMSSQLProcedureChildFrm : public CMDIChildWnd
{
    DECLARE_DYNCREATE(AMSSQLProcedureChildFrm)

protected:
    AMSSQLProcedureChildFrm() = default;
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLProcedureChildFrm, the procedure editor's frame (see its header).
#include "Dialogs/MSSQLDialogs/AMSSQLProcedureChildFrm.h"

IMPLEMENT_DYNCREATE(AMSSQLProcedureChildFrm, AMSSQLStoredUnitChildFrame)

AMSSQLProcedureChildFrm::~AMSSQLProcedureChildFrm() = default;

BOOL AMSSQLProcedureChildFrm::PreCreateWindow(CREATESTRUCT& cs)
{
    return AChildFrm::PreCreateWindow(cs);
}

BOOL AMSSQLProcedureChildFrm::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    return AMSSQLStoredUnitChildFrame::OnCreateClient(lpcs, pContext);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLProcedureChildFrm, the child frame of document template 54, the SQL
// Server procedure editor (AMSSQLProcedureView on AMSSQLProcedureDoc): the stored-unit frame with
// its two toolbars and one editor view. User-interface thread only.
#pragma once

#include "Dialogs/MSSQLDialogs/AMSSQLStoredUnitChildFrame.h"

class AMSSQLProcedureChildFrm : public AMSSQLStoredUnitChildFrame
{
    DECLARE_DYNCREATE(AMSSQLProcedureChildFrm)
public:
    ~AMSSQLProcedureChildFrm() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    AMSSQLProcedureChildFrm() = default;

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
};

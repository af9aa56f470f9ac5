// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLDatabaseChildFrame, the tabbed frame of the SQL Server database form
// (document template 59): the page "Databasedata" with AMSSQLDatabaseDlg, then "Show DDL"; the
// frame's toolbar and the context-help toolbar. User-interface thread only.
#pragma once

#include "Forms/ATabChildFrm.h"

class AMSSQLDatabaseChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AMSSQLDatabaseChildFrame)
public:
    ~AMSSQLDatabaseChildFrame() override;
    // The context-help style, then the base.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AMSSQLDatabaseChildFrame();
    // The frame's toolbar and the context-help toolbar, then the tabs.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleDatabaseLinkChildFrame, the tabbed frame of the database link window
// (document template 15): the form page with AOracleDatabaseLinkDlg, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleDatabaseLinkChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleDatabaseLinkChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleDatabaseLinkChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};

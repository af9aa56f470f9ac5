// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleRollbackChildFrame, the tabbed frame of the rollback segment
// window (document template 45): the page "Rollbacksegmentdata" with AOracleRollbackDlg, then
// "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleRollbackChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleRollbackChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleRollbackChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};

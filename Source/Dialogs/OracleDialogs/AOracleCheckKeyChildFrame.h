// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckKeyChildFrame, the tabbed frame of the check constraint
// window (document template 50): the page "Checkconstraintdata" with AOracleCheckKeyDlg, the page
// "Checkcondition" with the condition editor AOracleCheckView, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleCheckKeyChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleCheckKeyChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleCheckKeyChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};

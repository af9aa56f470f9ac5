// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleUserChildFrame, the tabbed frame of the user window
// (document template 34): the page "Userdata" with AOracleUserDlg, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleUserChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleUserChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleUserChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};

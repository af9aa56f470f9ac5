// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleProfileChildFrame, the tabbed frame of the profile window
// (document template 28): the page "Profiledata" with AOracleProfileDlg, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleProfileChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleProfileChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleProfileChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};

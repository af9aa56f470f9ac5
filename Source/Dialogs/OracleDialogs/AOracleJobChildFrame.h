// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleJobChildFrame, the tabbed frame of the job window (document
// template 47): the page "Jobdata" with the form AOracleJobDlg, the page "Jobsource" with the
// job text's editor AOracleJobView, then "Show DDL".
#pragma once

#include "Forms/ATabChildFrm.h"

class AOracleJobChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AOracleJobChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AOracleJobChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};

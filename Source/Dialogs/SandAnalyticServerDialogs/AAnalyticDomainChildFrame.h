// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticDomainChildFrame, the tabbed frame of the SAND Analytic Server
// domain window: the page "Domaindata" with AAnalyticDomainDlg, then "Show DDL" (group "Domain").
#pragma once

#include "Forms/ATabChildFrm.h"

class AAnalyticDomainChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AAnalyticDomainChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AAnalyticDomainChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};

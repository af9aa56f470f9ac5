// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticUserChildFrame, the tabbed frame of the SAND Analytic Server
// user window: the page "Authorizationdata" with AAnalyticUserDlg, then "Show DDL" (group "User").
#pragma once

#include "Forms/ATabChildFrm.h"

class AAnalyticUserChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AAnalyticUserChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return PreCreateFormFrame(cs); }

protected:
    AAnalyticUserChildFrame();
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        return CreateFormClient(lpcs, pContext);
    }
};

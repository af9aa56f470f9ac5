// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticDomainChildFrame (see AAnalyticDomainChildFrame.h).
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainChildFrame.h"

#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainDlg.h"

IMPLEMENT_DYNCREATE(AAnalyticDomainChildFrame, ATabChildFrm)

AAnalyticDomainChildFrame::AAnalyticDomainChildFrame()
{
    InitializeFormTabs({{1936, RUNTIME_CLASS(AAnalyticDomainDlg)}}, 1938); // "Domaindata"; "Domain"
}

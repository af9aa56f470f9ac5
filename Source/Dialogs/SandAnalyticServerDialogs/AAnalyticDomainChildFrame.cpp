// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticDomainChildFrame (see AAnalyticDomainChildFrame.h).
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainChildFrame.h"

#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainDlg.h"

IMPLEMENT_DYNCREATE(AAnalyticDomainChildFrame, ATabChildFrm)

AAnalyticDomainChildFrame::AAnalyticDomainChildFrame()
{
    CString label, title;
    label.LoadString(1936); // "Domaindata"
    title.LoadString(1938); // "Domain"
    AddTab(label, RUNTIME_CLASS(AAnalyticDomainDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

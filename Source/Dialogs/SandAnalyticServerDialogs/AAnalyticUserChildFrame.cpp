// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticUserChildFrame (see AAnalyticUserChildFrame.h).
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserChildFrame.h"

#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserDlg.h"

IMPLEMENT_DYNCREATE(AAnalyticUserChildFrame, ATabChildFrm)

AAnalyticUserChildFrame::AAnalyticUserChildFrame()
{
    CString label, title;
    label.LoadString(1951); // "Authorizationdata"
    title.LoadString(909);  // "User"
    AddTab(label, RUNTIME_CLASS(AAnalyticUserDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

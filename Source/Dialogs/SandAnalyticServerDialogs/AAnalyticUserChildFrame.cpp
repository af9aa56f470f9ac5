// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticUserChildFrame (see AAnalyticUserChildFrame.h).
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserChildFrame.h"

#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserDlg.h"

IMPLEMENT_DYNCREATE(AAnalyticUserChildFrame, ATabChildFrm)

AAnalyticUserChildFrame::AAnalyticUserChildFrame()
{
    InitializeFormTabs({{1951, RUNTIME_CLASS(AAnalyticUserDlg)}}, 909); // "Authorizationdata"; "User"
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleJobChildFrame (see AOracleJobChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleJobChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleJobDlg.h"
#include "Dialogs/OracleDialogs/AOracleJobView.h"

IMPLEMENT_DYNCREATE(AOracleJobChildFrame, ATabChildFrm)

AOracleJobChildFrame::AOracleJobChildFrame()
{
    CString data, source, title;
    data.LoadString(1262);   // "Jobdata"
    source.LoadString(1273); // "Jobsource"
    title.LoadString(836);   // "Job"
    AddTab(data, RUNTIME_CLASS(AOracleJobDlg));
    AddTab(source, RUNTIME_CLASS(AOracleJobView));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

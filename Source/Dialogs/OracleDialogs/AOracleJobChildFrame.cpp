// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleJobChildFrame (see AOracleJobChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleJobChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleJobDlg.h"
#include "Dialogs/OracleDialogs/AOracleJobView.h"

IMPLEMENT_DYNCREATE(AOracleJobChildFrame, ATabChildFrm)

AOracleJobChildFrame::AOracleJobChildFrame()
{
    // "Jobdata", "Jobsource"; "Job"
    InitializeFormTabs({{1262, RUNTIME_CLASS(AOracleJobDlg)}, {1273, RUNTIME_CLASS(AOracleJobView)}}, 836);
}

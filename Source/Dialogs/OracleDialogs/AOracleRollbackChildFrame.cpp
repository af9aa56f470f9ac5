// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleRollbackChildFrame (see AOracleRollbackChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleRollbackChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleRollbackDlg.h"

IMPLEMENT_DYNCREATE(AOracleRollbackChildFrame, ATabChildFrm)

AOracleRollbackChildFrame::AOracleRollbackChildFrame()
{
    CString label, title;
    label.LoadString(1241); // "Rollbacksegmentdata"
    title.LoadString(1242); // "Rollbacksegment"
    AddTab(label, RUNTIME_CLASS(AOracleRollbackDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

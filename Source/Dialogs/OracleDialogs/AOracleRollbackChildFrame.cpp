// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleRollbackChildFrame (see AOracleRollbackChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleRollbackChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleRollbackDlg.h"

IMPLEMENT_DYNCREATE(AOracleRollbackChildFrame, ATabChildFrm)

AOracleRollbackChildFrame::AOracleRollbackChildFrame()
{
    // "Rollbacksegmentdata"; "Rollbacksegment"
    InitializeFormTabs({{1241, RUNTIME_CLASS(AOracleRollbackDlg)}}, 1242);
}

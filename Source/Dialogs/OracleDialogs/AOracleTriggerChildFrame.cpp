// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerChildFrame (see AOracleTriggerChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"

IMPLEMENT_DYNCREATE(AOracleTriggerChildFrame, ATabChildFrm)

AOracleTriggerChildFrame::AOracleTriggerChildFrame()
{
    // "Triggerdata", "Sourcecode"; "Trigger".
    InitializeFormTabs({{1229, RUNTIME_CLASS(AOracleTriggerDlg)}, {1230, RUNTIME_CLASS(AOracleTriggerView)}},
                       899);
}

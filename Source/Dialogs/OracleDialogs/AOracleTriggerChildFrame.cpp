// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerChildFrame (see AOracleTriggerChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"

IMPLEMENT_DYNCREATE(AOracleTriggerChildFrame, ATabChildFrm)

AOracleTriggerChildFrame::AOracleTriggerChildFrame()
{
    CString data, source, title;
    data.LoadString(1229);   // "Triggerdata"
    source.LoadString(1230); // "Sourcecode"
    title.LoadString(899);   // "Trigger"
    AddTab(data, RUNTIME_CLASS(AOracleTriggerDlg));
    AddTab(source, RUNTIME_CLASS(AOracleTriggerView));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

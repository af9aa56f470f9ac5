// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckKeyChildFrame (see AOracleCheckKeyChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleCheckKeyChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleCheckKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleCheckView.h"

IMPLEMENT_DYNCREATE(AOracleCheckKeyChildFrame, ATabChildFrm)

AOracleCheckKeyChildFrame::AOracleCheckKeyChildFrame()
{
    // "Checkconstraintdata", "Checkcondition"; "Check constraint"
    InitializeFormTabs({{1284, RUNTIME_CLASS(AOracleCheckKeyDlg)}, {1281, RUNTIME_CLASS(AOracleCheckView)}},
                       1279);
}

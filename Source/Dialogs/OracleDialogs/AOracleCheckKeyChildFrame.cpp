// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckKeyChildFrame (see AOracleCheckKeyChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleCheckKeyChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleCheckKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleCheckView.h"

IMPLEMENT_DYNCREATE(AOracleCheckKeyChildFrame, ATabChildFrm)

AOracleCheckKeyChildFrame::AOracleCheckKeyChildFrame()
{
    CString label, condition, title;
    label.LoadString(1284);     // "Checkconstraintdata"
    condition.LoadString(1281); // "Checkcondition"
    title.LoadString(1279);     // "Check constraint"
    AddTab(label, RUNTIME_CLASS(AOracleCheckKeyDlg));
    AddTab(condition, RUNTIME_CLASS(AOracleCheckView));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

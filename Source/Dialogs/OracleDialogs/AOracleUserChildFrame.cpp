// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleUserChildFrame (see AOracleUserChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleUserChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleUserDlg.h"

IMPLEMENT_DYNCREATE(AOracleUserChildFrame, ATabChildFrm)

AOracleUserChildFrame::AOracleUserChildFrame()
{
    CString label, title;
    label.LoadString(1117); // "Userdata"
    title.LoadString(909);  // "User"
    AddTab(label, RUNTIME_CLASS(AOracleUserDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

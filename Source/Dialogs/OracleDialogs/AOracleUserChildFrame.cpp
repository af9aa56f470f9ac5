// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleUserChildFrame (see AOracleUserChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleUserChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleUserDlg.h"

IMPLEMENT_DYNCREATE(AOracleUserChildFrame, ATabChildFrm)

AOracleUserChildFrame::AOracleUserChildFrame()
{
    // "Userdata"; "User"
    InitializeFormTabs({{1117, RUNTIME_CLASS(AOracleUserDlg)}}, 909);
}

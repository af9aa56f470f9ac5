// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleDatabaseLinkChildFrame (see AOracleDatabaseLinkChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseLinkChildFrame, ATabChildFrm)

AOracleDatabaseLinkChildFrame::AOracleDatabaseLinkChildFrame()
{
    CString label, title;
    label.LoadString(1227);
    title.LoadString(863);
    AddTab(label, RUNTIME_CLASS(AOracleDatabaseLinkDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleIndexChildFrame (see AOracleIndexChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleIndexChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"

IMPLEMENT_DYNCREATE(AOracleIndexChildFrame, ATabChildFrm)

AOracleIndexChildFrame::AOracleIndexChildFrame()
{
    CString label, title;
    label.LoadString(1300); // "Indexdata"
    title.LoadString(1299); // "Index"
    AddTab(label, RUNTIME_CLASS(AOracleIndexDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

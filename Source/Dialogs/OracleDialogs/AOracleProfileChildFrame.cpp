// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleProfileChildFrame (see AOracleProfileChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleProfileChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"

IMPLEMENT_DYNCREATE(AOracleProfileChildFrame, ATabChildFrm)

AOracleProfileChildFrame::AOracleProfileChildFrame()
{
    CString label, title;
    label.LoadString(1228); // "Profiledata"
    title.LoadString(897);  // "Profile"
    AddTab(label, RUNTIME_CLASS(AOracleProfileDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleLibraryChildFrame (see AOracleLibraryChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleLibraryChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"

IMPLEMENT_DYNCREATE(AOracleLibraryChildFrame, ATabChildFrm)

AOracleLibraryChildFrame::AOracleLibraryChildFrame()
{
    CString label, title;
    label.LoadString(1213);
    title.LoadString(1224);
    AddTab(label, RUNTIME_CLASS(AOracleLibraryDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

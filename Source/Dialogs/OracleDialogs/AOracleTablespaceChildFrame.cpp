// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleTablespaceChildFrame (see AOracleTablespaceChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleTablespaceChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleTablespaceDlg.h"

IMPLEMENT_DYNCREATE(AOracleTablespaceChildFrame, ATabChildFrm)

AOracleTablespaceChildFrame::AOracleTablespaceChildFrame()
{
    CString label, title;
    label.LoadString(1234); // "Tablespacedata"
    title.LoadString(1235); // "Tablespace"
    AddTab(label, RUNTIME_CLASS(AOracleTablespaceDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

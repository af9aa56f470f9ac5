// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleForeignKeyChildFrame (see AOracleForeignKeyChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleForeignKeyChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleForeignKeyDlg.h"

IMPLEMENT_DYNCREATE(AOracleForeignKeyChildFrame, ATabChildFrm)

AOracleForeignKeyChildFrame::AOracleForeignKeyChildFrame()
{
    CString label, title;
    label.LoadString(1280); // "Foreignkeydata"
    title.LoadString(1282); // "Foreignkey"
    AddTab(label, RUNTIME_CLASS(AOracleForeignKeyDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

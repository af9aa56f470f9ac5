// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSynonymChildFrame (see AOracleSynonymChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleSynonymChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"

IMPLEMENT_DYNCREATE(AOracleSynonymChildFrame, ATabChildFrm)

AOracleSynonymChildFrame::AOracleSynonymChildFrame()
{
    CString label, title;
    label.LoadString(1226);
    title.LoadString(861);
    AddTab(label, RUNTIME_CLASS(AOracleSynonymDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleDatafileChildFrame (see AOracleDatafileChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleDatafileChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleDatafileDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatafileChildFrame, ATabChildFrm)

AOracleDatafileChildFrame::AOracleDatafileChildFrame()
{
    CString label, title;
    label.LoadString(1237); // "Datafiledata"
    title.LoadString(1238); // "Data File"
    AddTab(label, RUNTIME_CLASS(AOracleDatafileDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

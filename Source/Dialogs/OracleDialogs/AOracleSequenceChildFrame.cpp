// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSequenceChildFrame (see AOracleSequenceChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleSequenceChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"

IMPLEMENT_DYNCREATE(AOracleSequenceChildFrame, ATabChildFrm)

AOracleSequenceChildFrame::AOracleSequenceChildFrame()
{
    CString label, title;
    label.LoadString(1225); // "Sequencedata"
    title.LoadString(860);  // "Sequence"
    AddTab(label, RUNTIME_CLASS(AOracleSequenceDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

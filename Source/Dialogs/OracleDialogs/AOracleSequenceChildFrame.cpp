// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSequenceChildFrame (see AOracleSequenceChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleSequenceChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"

IMPLEMENT_DYNCREATE(AOracleSequenceChildFrame, ATabChildFrm)

AOracleSequenceChildFrame::AOracleSequenceChildFrame()
{
    // "Sequencedata"; "Sequence"
    InitializeFormTabs({{1225, RUNTIME_CLASS(AOracleSequenceDlg)}}, 860);
}

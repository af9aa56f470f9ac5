// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleDatafileChildFrame (see AOracleDatafileChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleDatafileChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleDatafileDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatafileChildFrame, ATabChildFrm)

AOracleDatafileChildFrame::AOracleDatafileChildFrame()
{
    // "Datafiledata"; "Data File"
    InitializeFormTabs({{1237, RUNTIME_CLASS(AOracleDatafileDlg)}}, 1238);
}

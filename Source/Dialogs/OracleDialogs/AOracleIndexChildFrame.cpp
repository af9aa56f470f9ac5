// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleIndexChildFrame (see AOracleIndexChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleIndexChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"

IMPLEMENT_DYNCREATE(AOracleIndexChildFrame, ATabChildFrm)

AOracleIndexChildFrame::AOracleIndexChildFrame()
{
    // "Indexdata"; "Index"
    InitializeFormTabs({{1300, RUNTIME_CLASS(AOracleIndexDlg)}}, 1299);
}

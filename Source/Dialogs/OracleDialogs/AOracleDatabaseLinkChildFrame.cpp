// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleDatabaseLinkChildFrame (see AOracleDatabaseLinkChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseLinkChildFrame, ATabChildFrm)

AOracleDatabaseLinkChildFrame::AOracleDatabaseLinkChildFrame()
{
    InitializeFormTabs({{1227, RUNTIME_CLASS(AOracleDatabaseLinkDlg)}}, 863);
}

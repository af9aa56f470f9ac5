// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOraclePrimaryKeyChildFrame (see AOraclePrimaryKeyChildFrame.h).
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyChildFrame.h"

#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleStorageDlg.h"

IMPLEMENT_DYNCREATE(AOraclePrimaryKeyChildFrame, ATabChildFrm)

AOraclePrimaryKeyChildFrame::AOraclePrimaryKeyChildFrame()
{
    // "Primarykeydata", "Storageparameter"; "Primary Key"
    InitializeFormTabs(
        {{1256, RUNTIME_CLASS(AOraclePrimaryKeyDlg)}, {1258, RUNTIME_CLASS(AOracleStorageDlg)}}, 888);
}

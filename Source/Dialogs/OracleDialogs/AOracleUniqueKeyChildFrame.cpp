// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleUniqueKeyChildFrame (see AOracleUniqueKeyChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleUniqueKeyChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleUniqueKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleStorageDlg.h"

IMPLEMENT_DYNCREATE(AOracleUniqueKeyChildFrame, ATabChildFrm)

AOracleUniqueKeyChildFrame::AOracleUniqueKeyChildFrame()
{
    // "Uniquekeydata", "Storageparameter"; "Unique Key"
    InitializeFormTabs({{1267, RUNTIME_CLASS(AOracleUniqueKeyDlg)}, {1268, RUNTIME_CLASS(AOracleStorageDlg)}},
                       1266);
}

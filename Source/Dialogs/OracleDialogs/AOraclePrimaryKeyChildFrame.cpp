// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOraclePrimaryKeyChildFrame (see AOraclePrimaryKeyChildFrame.h).
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyChildFrame.h"

#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleStorageDlg.h"

IMPLEMENT_DYNCREATE(AOraclePrimaryKeyChildFrame, ATabChildFrm)

AOraclePrimaryKeyChildFrame::AOraclePrimaryKeyChildFrame()
{
    CString label, storage, title;
    label.LoadString(1256);   // "Primarykeydata"
    storage.LoadString(1258); // "Storageparameter"
    title.LoadString(888);    // "Primary Key"
    AddTab(label, RUNTIME_CLASS(AOraclePrimaryKeyDlg));
    AddTab(storage, RUNTIME_CLASS(AOracleStorageDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleUniqueKeyChildFrame (see AOracleUniqueKeyChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleUniqueKeyChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleUniqueKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleStorageDlg.h"

IMPLEMENT_DYNCREATE(AOracleUniqueKeyChildFrame, ATabChildFrm)

AOracleUniqueKeyChildFrame::AOracleUniqueKeyChildFrame()
{
    CString label, storage, title;
    label.LoadString(1267);   // "Uniquekeydata"
    storage.LoadString(1268); // "Storageparameter"
    title.LoadString(1266);   // "Unique Key"
    AddTab(label, RUNTIME_CLASS(AOracleUniqueKeyDlg));
    AddTab(storage, RUNTIME_CLASS(AOracleStorageDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

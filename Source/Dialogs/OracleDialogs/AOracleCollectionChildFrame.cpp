// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCollectionChildFrame (see AOracleCollectionChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleCollectionChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"

IMPLEMENT_DYNCREATE(AOracleCollectionChildFrame, ATabChildFrm)

AOracleCollectionChildFrame::AOracleCollectionChildFrame()
{
    CString label, title;
    label.LoadString(1353); // "Collectiontypedata"
    title.LoadString(1352); // "Collection Type"
    AddTab(label, RUNTIME_CLASS(AOracleCollectionDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

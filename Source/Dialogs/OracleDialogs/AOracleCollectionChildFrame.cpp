// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCollectionChildFrame (see AOracleCollectionChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleCollectionChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"

IMPLEMENT_DYNCREATE(AOracleCollectionChildFrame, ATabChildFrm)

AOracleCollectionChildFrame::AOracleCollectionChildFrame()
{
    // "Collectiontypedata"; "Collection Type"
    InitializeFormTabs({{1353, RUNTIME_CLASS(AOracleCollectionDlg)}}, 1352);
}

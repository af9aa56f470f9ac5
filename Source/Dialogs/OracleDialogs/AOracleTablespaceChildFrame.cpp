// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleTablespaceChildFrame (see AOracleTablespaceChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleTablespaceChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleTablespaceDlg.h"

IMPLEMENT_DYNCREATE(AOracleTablespaceChildFrame, ATabChildFrm)

AOracleTablespaceChildFrame::AOracleTablespaceChildFrame()
{
    // "Tablespacedata"; "Tablespace"
    InitializeFormTabs({{1234, RUNTIME_CLASS(AOracleTablespaceDlg)}}, 1235);
}

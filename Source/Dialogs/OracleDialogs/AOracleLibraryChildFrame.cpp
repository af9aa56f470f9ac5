// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleLibraryChildFrame (see AOracleLibraryChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleLibraryChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"

IMPLEMENT_DYNCREATE(AOracleLibraryChildFrame, ATabChildFrm)

AOracleLibraryChildFrame::AOracleLibraryChildFrame()
{
    InitializeFormTabs({{1213, RUNTIME_CLASS(AOracleLibraryDlg)}}, 1224);
}

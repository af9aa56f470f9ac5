// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleProfileChildFrame (see AOracleProfileChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleProfileChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"

IMPLEMENT_DYNCREATE(AOracleProfileChildFrame, ATabChildFrm)

AOracleProfileChildFrame::AOracleProfileChildFrame()
{
    // "Profiledata"; "Profile"
    InitializeFormTabs({{1228, RUNTIME_CLASS(AOracleProfileDlg)}}, 897);
}

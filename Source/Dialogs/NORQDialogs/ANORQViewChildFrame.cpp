// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway forms: ANORQViewChildFrame (see ANORQViewChildFrame.h).
#include "Dialogs/NORQDialogs/ANORQViewChildFrame.h"

#include "Dialogs/NORQDialogs/ANORQViewDlg.h"

IMPLEMENT_DYNCREATE(ANORQViewChildFrame, ATabChildFrm)

ANORQViewChildFrame::ANORQViewChildFrame()
{
    InitializeFormTabs({{1974, RUNTIME_CLASS(ANORQViewDlg)}}, 903); // "Viewdata"; "View"
}

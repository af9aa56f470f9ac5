// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway forms: ANORQViewChildFrame (see ANORQViewChildFrame.h).
#include "Dialogs/NORQDialogs/ANORQViewChildFrame.h"

#include "Dialogs/NORQDialogs/ANORQViewDlg.h"

IMPLEMENT_DYNCREATE(ANORQViewChildFrame, ATabChildFrm)

ANORQViewChildFrame::ANORQViewChildFrame()
{
    CString label, title;
    label.LoadString(1974); // "Viewdata"
    title.LoadString(903);  // "View"
    AddTab(label, RUNTIME_CLASS(ANORQViewDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

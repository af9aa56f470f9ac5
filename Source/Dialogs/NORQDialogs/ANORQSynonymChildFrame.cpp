// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway forms: ANORQSynonymChildFrame (see ANORQSynonymChildFrame.h).
#include "Dialogs/NORQDialogs/ANORQSynonymChildFrame.h"

#include "Dialogs/NORQDialogs/ANORQSynonymDlg.h"

IMPLEMENT_DYNCREATE(ANORQSynonymChildFrame, ATabChildFrm)

ANORQSynonymChildFrame::ANORQSynonymChildFrame()
{
    CString label, title;
    label.LoadString(1973); // "Synonymdata"
    title.LoadString(861);  // "Synonym"
    AddTab(label, RUNTIME_CLASS(ANORQSynonymDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

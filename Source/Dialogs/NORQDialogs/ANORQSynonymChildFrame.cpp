// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway forms: ANORQSynonymChildFrame (see ANORQSynonymChildFrame.h).
#include "Dialogs/NORQDialogs/ANORQSynonymChildFrame.h"

#include "Dialogs/NORQDialogs/ANORQSynonymDlg.h"

IMPLEMENT_DYNCREATE(ANORQSynonymChildFrame, ATabChildFrm)

ANORQSynonymChildFrame::ANORQSynonymChildFrame()
{
    InitializeFormTabs({{1973, RUNTIME_CLASS(ANORQSynonymDlg)}}, 861); // "Synonymdata"; "Synonym"
}

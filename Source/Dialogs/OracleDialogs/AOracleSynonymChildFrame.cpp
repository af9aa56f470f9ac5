// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSynonymChildFrame (see AOracleSynonymChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleSynonymChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"

IMPLEMENT_DYNCREATE(AOracleSynonymChildFrame, ATabChildFrm)

AOracleSynonymChildFrame::AOracleSynonymChildFrame()
{
    // "Synonymdata"; "Synonym"
    InitializeFormTabs({{1226, RUNTIME_CLASS(AOracleSynonymDlg)}}, 861);
}

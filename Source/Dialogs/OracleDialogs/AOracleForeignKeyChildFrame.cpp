// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleForeignKeyChildFrame (see AOracleForeignKeyChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleForeignKeyChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleForeignKeyDlg.h"

IMPLEMENT_DYNCREATE(AOracleForeignKeyChildFrame, ATabChildFrm)

AOracleForeignKeyChildFrame::AOracleForeignKeyChildFrame()
{
    // "Foreignkeydata"; "Foreignkey"
    InitializeFormTabs({{1280, RUNTIME_CLASS(AOracleForeignKeyDlg)}}, 1282);
}

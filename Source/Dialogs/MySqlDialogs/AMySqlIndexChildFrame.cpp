// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlIndexChildFrame — the MySQL index form's tabs (see AMySqlIndexChildFrame.h).
#include "Dialogs/MySqlDialogs/AMySqlIndexChildFrame.h"

#include "Dialogs/MySqlDialogs/AMySqlIndexDlg.h"

IMPLEMENT_DYNCREATE(AMySqlIndexChildFrame, ATabChildFrm)

AMySqlIndexChildFrame::AMySqlIndexChildFrame()
{
    // "Indexdata"; "Index".
    InitializeFormTabs({{1354, RUNTIME_CLASS(AMySqlIndexDlg)}}, 1299);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlIndexChildFrame — the MySQL index form's tabs (see AMySqlIndexChildFrame.h).
#include "Dialogs/MySqlDialogs/AMySqlIndexChildFrame.h"

#include "Dialogs/MySqlDialogs/AMySqlIndexDlg.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(AMySqlIndexChildFrame, ATabChildFrm)

AMySqlIndexChildFrame::AMySqlIndexChildFrame()
{
    AddTab(AfxLoadText(1354), RUNTIME_CLASS(AMySqlIndexDlg)); // "Indexdata"
    AddShowDDLTab();
    InitializeTabs(AfxLoadText(AMySqlIndexDlg::kIndexTypeText), 1, 0); // "Index"
}

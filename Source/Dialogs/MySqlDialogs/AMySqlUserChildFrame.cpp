// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUserChildFrame — the MySQL user form's tabs (see AMySqlUserChildFrame.h).
#include "Dialogs/MySqlDialogs/AMySqlUserChildFrame.h"

#include "Dialogs/MySqlDialogs/AMySqlUserDlg.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(AMySqlUserChildFrame, ATabChildFrm)

AMySqlUserChildFrame::AMySqlUserChildFrame()
{
    AddTab(AfxLoadText(908), RUNTIME_CLASS(AMySqlUserDlg)); // "Userdata"
    AddShowDDLTab();
    InitializeTabs(AfxLoadText(AMySqlUserDlg::kUserTypeText), 1, 0); // "User"
}

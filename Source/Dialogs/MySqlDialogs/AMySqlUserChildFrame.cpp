// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUserChildFrame — the MySQL user form's tabs (see AMySqlUserChildFrame.h).
#include "Dialogs/MySqlDialogs/AMySqlUserChildFrame.h"

#include "Dialogs/MySqlDialogs/AMySqlUserDlg.h"

IMPLEMENT_DYNCREATE(AMySqlUserChildFrame, ATabChildFrm)

AMySqlUserChildFrame::AMySqlUserChildFrame()
{
    InitializeFormTabs({{908, RUNTIME_CLASS(AMySqlUserDlg)}},
                       AMySqlUserDlg::kUserTypeText); // "Userdata"; "User"
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUserChildFrame — the MySQL user form's tabs (see AMySqlUserChildFrame.h).
#include "Dialogs/MySqlDialogs/AMySqlUserChildFrame.h"

#include "Dialogs/MySqlDialogs/AMySqlUserDlg.h"

IMPLEMENT_DYNCREATE(AMySqlUserChildFrame, ATabChildFrm)

AMySqlUserChildFrame::AMySqlUserChildFrame()
{
    // "Userdata"; "User".
    InitializeFormTabs({{908, RUNTIME_CLASS(AMySqlUserDlg)}}, 909);
}

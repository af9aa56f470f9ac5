// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlTableChildFrame — the MySQL table form's tabs (see AMySqlTableChildFrame.h).
#include "Dialogs/MySqlDialogs/AMySqlTableChildFrame.h"

#include "Dialogs/MySqlDialogs/AMySqlTableDataDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlTableFieldDlg.h"

IMPLEMENT_DYNCREATE(AMySqlTableChildFrame, ATabChildFrm)

AMySqlTableChildFrame::AMySqlTableChildFrame()
{
    // "Tabledata", "Columndefinition"; "Table"
    InitializeFormTabs(
        {{1321, RUNTIME_CLASS(AMySqlTableDataDlg)}, {1322, RUNTIME_CLASS(AMySqlTableFieldDlg)}}, 902);
}

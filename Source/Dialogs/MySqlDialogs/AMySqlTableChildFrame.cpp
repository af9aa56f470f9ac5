// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlTableChildFrame — the MySQL table form's tabs (see AMySqlTableChildFrame.h).
#include "Dialogs/MySqlDialogs/AMySqlTableChildFrame.h"

#include "Dialogs/MySqlDialogs/AMySqlTableDataDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlTableFieldDlg.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(AMySqlTableChildFrame, ATabChildFrm)

AMySqlTableChildFrame::AMySqlTableChildFrame()
{
    AddTab(AfxLoadText(1321), RUNTIME_CLASS(AMySqlTableDataDlg));  // "Tabledata"
    AddTab(AfxLoadText(1322), RUNTIME_CLASS(AMySqlTableFieldDlg)); // "Columndefinition"
    AddShowDDLTab();
    InitializeTabs(AfxLoadText(902), 1, 0); // "Table"
}

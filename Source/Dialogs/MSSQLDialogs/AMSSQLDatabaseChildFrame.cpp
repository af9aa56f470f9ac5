// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLDatabaseChildFrame — the database form's tabs (see its header).
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseChildFrame.h"

#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseDlg.h"

IMPLEMENT_DYNCREATE(AMSSQLDatabaseChildFrame, ATabChildFrm)

AMSSQLDatabaseChildFrame::AMSSQLDatabaseChildFrame()
{
    // "Databasedata"; "Database".
    InitializeFormTabs({{1627, RUNTIME_CLASS(AMSSQLDatabaseDlg)}}, AMSSQLDatabaseDlg::kObjectTypeText);
}

AMSSQLDatabaseChildFrame::~AMSSQLDatabaseChildFrame() = default;

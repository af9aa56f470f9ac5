// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLDatabaseChildFrame — the database form's tabs (see its header).
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseChildFrame.h"

#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseDlg.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(AMSSQLDatabaseChildFrame, ATabChildFrm)

AMSSQLDatabaseChildFrame::AMSSQLDatabaseChildFrame()
{
    AddTab(AfxLoadText(1627), RUNTIME_CLASS(AMSSQLDatabaseDlg)); // "Databasedata"
    AddShowDDLTab();
    InitializeTabs(AfxLoadText(AMSSQLDatabaseDlg::kObjectTypeText), 1, 0); // "Database"
}

AMSSQLDatabaseChildFrame::~AMSSQLDatabaseChildFrame() = default;

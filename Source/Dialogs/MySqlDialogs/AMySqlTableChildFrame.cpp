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

BOOL AMySqlTableChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.dwExStyle |= WS_EX_CONTEXTHELP;
    return ATabChildFrm::PreCreateWindow(cs);
}

BOOL AMySqlTableChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (lpcs)
        lpcs->dwExStyle |= WS_EX_CONTEXTHELP;
    CreateToolBar(TRUE);
    CreateContextHelpToolBar(nullptr);
    return ATabChildFrm::OnCreateClient(lpcs, pContext);
}

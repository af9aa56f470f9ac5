// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTableChildFrame, the pages of the Oracle table window (see
// AOracleTableChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableFieldDlg.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(AOracleTableChildFrame, ATabChildFrm)

AOracleTableChildFrame::AOracleTableChildFrame()
{
    AddTab(AfxLoadText(1819), RUNTIME_CLASS(AOracleTableDlg));      // "Tabledata"
    AddTab(AfxLoadText(1827), RUNTIME_CLASS(AOracleTableFieldDlg)); // "Columndefinition"
    AddShowDDLTab();
    InitializeTabs(AfxLoadText(520), 1, 0); // "Tables"
}

BOOL AOracleTableChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (lpcs != nullptr)
        lpcs->dwExStyle |= WS_EX_CONTEXTHELP;
    CreateEditToolBar();
    CreateContextHelpToolBar(nullptr);
    return ATabFrm::OnCreateClient(lpcs, pContext);
}

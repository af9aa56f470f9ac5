// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTableChildFrame, the pages of the Oracle table window (see
// AOracleTableChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableFieldDlg.h"

IMPLEMENT_DYNCREATE(AOracleTableChildFrame, ATabChildFrm)

AOracleTableChildFrame::AOracleTableChildFrame()
{
    // "Tabledata", "Columndefinition"; "Tables".
    InitializeFormTabs({{1819, RUNTIME_CLASS(AOracleTableDlg)}, {1827, RUNTIME_CLASS(AOracleTableFieldDlg)}},
                       520);
}

BOOL AOracleTableChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (lpcs != nullptr)
        lpcs->dwExStyle |= WS_EX_CONTEXTHELP;
    CreateEditToolBar();
    CreateContextHelpToolBar(nullptr);
    return ATabFrm::OnCreateClient(lpcs, pContext);
}

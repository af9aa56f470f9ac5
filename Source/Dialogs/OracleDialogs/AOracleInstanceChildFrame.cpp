// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceChildFrame (see AOracleInstanceChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleInstanceChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleInstanceBasicDlg.h"
#include "Dialogs/OracleDialogs/AOracleInstanceComplexDlg.h"
#include "Dialogs/OracleDialogs/AOracleInstanceInheritedDlg.h"
#include "Dialogs/OracleDialogs/AOracleInstanceSpecificDlg.h"

IMPLEMENT_DYNCREATE(AOracleInstanceChildFrame, ATabChildFrm)

AOracleInstanceChildFrame::AOracleInstanceChildFrame()
{
    InitializePageTabs(
        {
            {5108, RUNTIME_CLASS(AOracleInstanceBasicDlg)},     // "Basic parameters"
            {5109, RUNTIME_CLASS(AOracleInstanceSpecificDlg)},  // "Specific parameters"
            {5110, RUNTIME_CLASS(AOracleInstanceComplexDlg)},   // "Complex optimization parameters"
            {5111, RUNTIME_CLASS(AOracleInstanceInheritedDlg)}, // "Inherited parameters"
        },
        5112); // "Instance"
}

BOOL AOracleInstanceChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    CreateContextHelpToolBar(nullptr);
    return ATabFrm::OnCreateClient(lpcs, pContext);
}

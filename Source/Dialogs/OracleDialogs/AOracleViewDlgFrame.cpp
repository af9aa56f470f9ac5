// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewDlgFrame (see AOracleViewDlgFrame.h).
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"

#include "Dialogs/OracleDialogs/AOracleViewCommentDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewView.h"

// Registers the window's tabs and lets one page find another through the tabbed frame that holds
// them both. The tab list follows the order of the Page enum, because GetPage takes those values
// as tab indexes; reordering one without the other would return the wrong view.
IMPLEMENT_DYNCREATE(AOracleViewDlgFrame, ATabChildFrm)

AOracleViewDlgFrame::AOracleViewDlgFrame()
{
    // "Viewdata", "Source", "Comments"; "Views".
    InitializeFormTabs({{1571, RUNTIME_CLASS(AOracleViewDlg)},
                        {1576, RUNTIME_CLASS(AOracleViewView)},
                        {1572, RUNTIME_CLASS(AOracleViewCommentDlg)}},
                       522);
}

CView* AOracleViewDlgFrame::GetPage(CWnd* pView, int nPage)
{
    // A null pView, a window without a parent frame and a frame of another class all end as null
    // here, since dynamic_cast passes null through.
    auto* pFrame = pView ? dynamic_cast<ATabFrm*>(pView->GetParentFrame()) : nullptr;
    if (!pFrame || !pFrame->IsTabChildFrame())
        return nullptr;
    return pFrame->GetTabView(nPage);
}

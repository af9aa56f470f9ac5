// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewDlgFrame (see AOracleViewDlgFrame.h).
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"

#include "Dialogs/OracleDialogs/AOracleViewCommentDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewView.h"

IMPLEMENT_DYNCREATE(AOracleViewDlgFrame, ATabChildFrm)

AOracleViewDlgFrame::AOracleViewDlgFrame()
{
    CString data, source, comments, title;
    data.LoadString(1571);     // "Viewdata"
    source.LoadString(1576);   // "Source"
    comments.LoadString(1572); // "Comments"
    title.LoadString(522);     // "Views"
    AddTab(data, RUNTIME_CLASS(AOracleViewDlg));
    AddTab(source, RUNTIME_CLASS(AOracleViewView));
    AddTab(comments, RUNTIME_CLASS(AOracleViewCommentDlg));
    AddShowDDLTab();
    InitializeTabs(title, 1, 0);
}

CView* AOracleViewDlgFrame::GetPage(CWnd* pView, int nPage)
{
    auto* pFrame = pView ? dynamic_cast<ATabFrm*>(pView->GetParentFrame()) : nullptr;
    if (!pFrame || !pFrame->IsTabChildFrame())
        return nullptr;
    return pFrame->GetTabView(nPage);
}

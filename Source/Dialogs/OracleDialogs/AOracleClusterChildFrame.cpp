// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleClusterChildFrame, the pages of the Oracle cluster window
// (see AOracleClusterChildFrame.h).
#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"

#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"
#include "Dialogs/OracleDialogs/AOracleClusterGridView.h"

// Builds the cluster window from a list of page classes and lets its pages find each other. The
// constructor fixes the tab order, and the lookups climb from a view to its parent frame and ask
// that frame for the page by number. The Page numbers must therefore follow the order of the tab
// list.
IMPLEMENT_DYNCREATE(AOracleClusterChildFrame, ATabChildFrm)

namespace
{
ATabFrm* tabFrameOf(const CWnd* pView)
{
    // A null view, a missing parent or a parent of another class all end as null here, so callers
    // need only one test.
    auto* pFrame = pView ? dynamic_cast<ATabFrm*>(pView->GetParentFrame()) : nullptr;
    return pFrame && pFrame->IsTabChildFrame() ? pFrame : nullptr;
}
} // namespace

AOracleClusterChildFrame::AOracleClusterChildFrame()
{
    // "Clusterdata", "Columns"; "Cluster"
    InitializeFormTabs(
        {{906, RUNTIME_CLASS(AOracleClusterDlg)}, {907, RUNTIME_CLASS(AOracleClusterGridView)}}, 904);
}

AOracleClusterDlg* AOracleClusterChildFrame::GetClusterForm(const CWnd* pView)
{
    ATabFrm* pFrame = tabFrameOf(pView);
    // The second cast covers a page that does not exist yet as well as one of another class; both
    // give null.
    return pFrame ? dynamic_cast<AOracleClusterDlg*>(pFrame->GetTabView(kFormPage)) : nullptr;
}

AOracleClusterGridView* AOracleClusterChildFrame::GetColumnsPage(const CWnd* pView)
{
    ATabFrm* pFrame = tabFrameOf(pView);
    return pFrame ? dynamic_cast<AOracleClusterGridView*>(pFrame->GetTabView(kColumnsPage)) : nullptr;
}

BOOL AOracleClusterChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    CreateToolBar(TRUE);
    CreateContextHelpToolBar(nullptr);
    CreatePlusMinusToolBar(nullptr);
    return ATabFrm::OnCreateClient(lpcs, pContext);
}

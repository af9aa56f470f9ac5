// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CTreeView — the tree control as a view (see CTreeView.h).
#include "ui/CTreeView.h"

#include "ui/CTreeCtrl.h"
#include "ui/WinTreeView.h"

IMPLEMENT_DYNCREATE(CTreeView, CCtrlView)

CTreeView::CTreeView() : CCtrlView(WC_TREEVIEW, AFX_WS_DEFAULT_VIEW) {}

CTreeCtrl& CTreeView::GetTreeCtrl() const
{
    // The tree functions only send messages to the window, which this view is.
    return ControlAlias(m_treeCtrl);
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CATreeView, the tree view base.
#include "Tree/CATreeView.h"

IMPLEMENT_DYNCREATE(CATreeView, CTreeView)

void CATreeView::OnDraw(CDC* /*pDC*/) {}

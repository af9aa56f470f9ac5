// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CMergeEditView, empty until its subsystem fills it in.
#include "Merge/CMergeEditView.h"

IMPLEMENT_DYNCREATE(CMergeEditView, CView)

void CMergeEditView::OnDraw(CDC* /*pDC*/) {}

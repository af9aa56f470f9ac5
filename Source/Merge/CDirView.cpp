// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CDirView, empty until its subsystem fills it in.
#include "Merge/CDirView.h"

IMPLEMENT_DYNCREATE(CDirView, CView)

void CDirView::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AListGridView, empty until its subsystem fills it in.
#include "Lists/AListGridView.h"

IMPLEMENT_DYNCREATE(AListGridView, CView)

void AListGridView::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ASessionView, empty until its subsystem fills it in.
#include "Sessionmanagement/ASessionView.h"

IMPLEMENT_DYNCREATE(ASessionView, CView)

void ASessionView::OnDraw(CDC* /*pDC*/) {}

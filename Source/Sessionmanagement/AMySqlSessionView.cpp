// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlSessionView, empty until its subsystem fills it in.
#include "Sessionmanagement/AMySqlSessionView.h"

IMPLEMENT_DYNCREATE(AMySqlSessionView, CView)

void AMySqlSessionView::OnDraw(CDC* /*pDC*/) {}

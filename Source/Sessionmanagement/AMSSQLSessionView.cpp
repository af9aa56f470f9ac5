// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLSessionView, empty until its subsystem fills it in.
#include "Sessionmanagement/AMSSQLSessionView.h"

IMPLEMENT_DYNCREATE(AMSSQLSessionView, CView)

void AMSSQLSessionView::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLProcedureView, empty until its subsystem fills it in.
#include "Dialogs/MSSQLDialogs/AMSSQLProcedureView.h"

IMPLEMENT_DYNCREATE(AMSSQLProcedureView, CView)

void AMSSQLProcedureView::OnDraw(CDC* /*pDC*/) {}

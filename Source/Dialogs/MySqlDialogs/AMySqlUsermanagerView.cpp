// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlUsermanagerView, empty until its subsystem fills it in.
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerView.h"

IMPLEMENT_DYNCREATE(AMySqlUsermanagerView, CView)

void AMySqlUsermanagerView::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AModuleView, empty until its subsystem fills it in.
#include "AModulVisualizing/AModuleView.h"

IMPLEMENT_DYNCREATE(AModuleView, CView)

void AModuleView::OnDraw(CDC* /*pDC*/) {}

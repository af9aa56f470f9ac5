// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ALockView, empty until its subsystem fills it in.
#include "Lockmanagement/ALockView.h"

IMPLEMENT_DYNCREATE(ALockView, CView)

void ALockView::OnDraw(CDC* /*pDC*/) {}

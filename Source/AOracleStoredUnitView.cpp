// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleStoredUnitView, empty until its subsystem fills it in.
#include "AOracleStoredUnitView.h"

IMPLEMENT_DYNCREATE(AOracleStoredUnitView, CView)

void AOracleStoredUnitView::OnDraw(CDC* /*pDC*/) {}

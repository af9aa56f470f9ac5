// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AFileView, empty until its subsystem fills it in.
#include "AFileView.h"

IMPLEMENT_DYNCREATE(AFileView, CView)

void AFileView::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CMyGridView, empty until its subsystem fills it in.
#include "CMyGridView.h"

IMPLEMENT_DYNCREATE(CMyGridView, CView)

void CMyGridView::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CFtpListView, empty until its subsystem fills it in.
#include "Ftp/CFtpListView.h"

IMPLEMENT_DYNCREATE(CFtpListView, CView)

void CFtpListView::OnDraw(CDC* /*pDC*/) {}

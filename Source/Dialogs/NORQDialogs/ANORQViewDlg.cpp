// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ANORQViewDlg, empty until its subsystem fills it in.
#include "Dialogs/NORQDialogs/ANORQViewDlg.h"

IMPLEMENT_DYNCREATE(ANORQViewDlg, CView)

void ANORQViewDlg::OnDraw(CDC* /*pDC*/) {}

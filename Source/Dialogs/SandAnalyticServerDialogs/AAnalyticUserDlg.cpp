// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AAnalyticUserDlg, empty until its subsystem fills it in.
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserDlg.h"

IMPLEMENT_DYNCREATE(AAnalyticUserDlg, CView)

void AAnalyticUserDlg::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleViewDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"

IMPLEMENT_DYNCREATE(AOracleViewDlg, CView)

void AOracleViewDlg::OnDraw(CDC* /*pDC*/) {}

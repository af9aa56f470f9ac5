// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleIndexDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"

IMPLEMENT_DYNCREATE(AOracleIndexDlg, CView)

void AOracleIndexDlg::OnDraw(CDC* /*pDC*/) {}

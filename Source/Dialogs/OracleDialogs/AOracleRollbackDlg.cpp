// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleRollbackDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleRollbackDlg.h"

IMPLEMENT_DYNCREATE(AOracleRollbackDlg, CView)

void AOracleRollbackDlg::OnDraw(CDC* /*pDC*/) {}

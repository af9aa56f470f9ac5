// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleJobDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleJobDlg.h"

IMPLEMENT_DYNCREATE(AOracleJobDlg, CView)

void AOracleJobDlg::OnDraw(CDC* /*pDC*/) {}

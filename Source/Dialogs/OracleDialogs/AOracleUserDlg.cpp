// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleUserDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"

IMPLEMENT_DYNCREATE(AOracleUserDlg, CView)

void AOracleUserDlg::OnDraw(CDC* /*pDC*/) {}

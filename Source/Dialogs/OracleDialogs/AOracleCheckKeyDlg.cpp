// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleCheckKeyDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleCheckKeyDlg.h"

IMPLEMENT_DYNCREATE(AOracleCheckKeyDlg, CView)

void AOracleCheckKeyDlg::OnDraw(CDC* /*pDC*/) {}

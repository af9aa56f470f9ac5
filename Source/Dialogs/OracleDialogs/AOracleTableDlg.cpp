// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTableDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"

IMPLEMENT_DYNCREATE(AOracleTableDlg, CView)

void AOracleTableDlg::OnDraw(CDC* /*pDC*/) {}

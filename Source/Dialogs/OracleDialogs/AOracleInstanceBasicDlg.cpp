// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleInstanceBasicDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleInstanceBasicDlg.h"

IMPLEMENT_DYNCREATE(AOracleInstanceBasicDlg, CView)

void AOracleInstanceBasicDlg::OnDraw(CDC* /*pDC*/) {}

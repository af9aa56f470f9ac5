// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleUniqueKeyDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleUniqueKeyDlg.h"

IMPLEMENT_DYNCREATE(AOracleUniqueKeyDlg, CView)

void AOracleUniqueKeyDlg::OnDraw(CDC* /*pDC*/) {}

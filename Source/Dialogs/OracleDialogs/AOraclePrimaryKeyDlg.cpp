// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOraclePrimaryKeyDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"

IMPLEMENT_DYNCREATE(AOraclePrimaryKeyDlg, CView)

void AOraclePrimaryKeyDlg::OnDraw(CDC* /*pDC*/) {}

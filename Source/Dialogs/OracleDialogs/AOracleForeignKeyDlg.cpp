// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleForeignKeyDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleForeignKeyDlg.h"

IMPLEMENT_DYNCREATE(AOracleForeignKeyDlg, CView)

void AOracleForeignKeyDlg::OnDraw(CDC* /*pDC*/) {}

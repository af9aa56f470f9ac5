// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseLinkDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseLinkDlg, CView)

void AOracleDatabaseLinkDlg::OnDraw(CDC* /*pDC*/) {}

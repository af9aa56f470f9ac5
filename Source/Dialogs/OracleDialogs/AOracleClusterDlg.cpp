// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleClusterDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"

IMPLEMENT_DYNCREATE(AOracleClusterDlg, CView)

void AOracleClusterDlg::OnDraw(CDC* /*pDC*/) {}

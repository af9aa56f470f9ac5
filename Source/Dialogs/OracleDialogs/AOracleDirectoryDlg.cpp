// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDirectoryDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleDirectoryDlg.h"

IMPLEMENT_DYNCREATE(AOracleDirectoryDlg, CView)

void AOracleDirectoryDlg::OnDraw(CDC* /*pDC*/) {}

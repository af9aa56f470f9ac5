// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatafileDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleDatafileDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatafileDlg, CView)

void AOracleDatafileDlg::OnDraw(CDC* /*pDC*/) {}

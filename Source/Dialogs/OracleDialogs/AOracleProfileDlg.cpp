// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleProfileDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"

IMPLEMENT_DYNCREATE(AOracleProfileDlg, CView)

void AOracleProfileDlg::OnDraw(CDC* /*pDC*/) {}

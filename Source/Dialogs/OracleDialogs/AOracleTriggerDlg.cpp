// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTriggerDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"

IMPLEMENT_DYNCREATE(AOracleTriggerDlg, CView)

void AOracleTriggerDlg::OnDraw(CDC* /*pDC*/) {}

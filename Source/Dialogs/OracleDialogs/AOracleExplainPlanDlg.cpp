// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleExplainPlanDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"

IMPLEMENT_DYNCREATE(AOracleExplainPlanDlg, CView)

void AOracleExplainPlanDlg::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTriggerView, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"

IMPLEMENT_DYNCREATE(AOracleTriggerView, CView)

void AOracleTriggerView::OnDraw(CDC* /*pDC*/) {}

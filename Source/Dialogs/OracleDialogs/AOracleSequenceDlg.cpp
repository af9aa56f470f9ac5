// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleSequenceDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"

IMPLEMENT_DYNCREATE(AOracleSequenceDlg, CView)

void AOracleSequenceDlg::OnDraw(CDC* /*pDC*/) {}

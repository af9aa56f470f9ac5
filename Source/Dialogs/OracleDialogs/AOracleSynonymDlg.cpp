// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleSynonymDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"

IMPLEMENT_DYNCREATE(AOracleSynonymDlg, CView)

void AOracleSynonymDlg::OnDraw(CDC* /*pDC*/) {}

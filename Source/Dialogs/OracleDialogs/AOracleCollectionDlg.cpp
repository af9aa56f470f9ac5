// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleCollectionDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"

IMPLEMENT_DYNCREATE(AOracleCollectionDlg, CView)

void AOracleCollectionDlg::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTablespaceSizeDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleTablespaceSizeDlg.h"

IMPLEMENT_DYNCREATE(AOracleTablespaceSizeDlg, CView)

void AOracleTablespaceSizeDlg::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTablespaceDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleTablespaceDlg.h"

IMPLEMENT_DYNCREATE(AOracleTablespaceDlg, CView)

void AOracleTablespaceDlg::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleTablespaceSizeDlg, empty until its subsystem fills it in.
#include "AOracle/AOracleTablespaceSizeDlg.h"

IMPLEMENT_DYNCREATE(AOracleTablespaceSizeDlg, CView)

void AOracleTablespaceSizeDlg::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleLibraryDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"

IMPLEMENT_DYNCREATE(AOracleLibraryDlg, CView)

void AOracleLibraryDlg::OnDraw(CDC* /*pDC*/) {}

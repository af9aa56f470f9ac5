// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlTableDataDlg, empty until its subsystem fills it in.
#include "Dialogs/MySqlDialogs/AMySqlTableDataDlg.h"

IMPLEMENT_DYNCREATE(AMySqlTableDataDlg, CView)

void AMySqlTableDataDlg::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMSSQLDatabaseDlg, empty until its subsystem fills it in.
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseDlg.h"

IMPLEMENT_DYNCREATE(AMSSQLDatabaseDlg, CView)

void AMSSQLDatabaseDlg::OnDraw(CDC* /*pDC*/) {}

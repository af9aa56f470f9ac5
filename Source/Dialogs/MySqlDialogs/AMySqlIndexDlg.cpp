// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlIndexDlg, empty until its subsystem fills it in.
#include "Dialogs/MySqlDialogs/AMySqlIndexDlg.h"

IMPLEMENT_DYNCREATE(AMySqlIndexDlg, CView)

void AMySqlIndexDlg::OnDraw(CDC* /*pDC*/) {}

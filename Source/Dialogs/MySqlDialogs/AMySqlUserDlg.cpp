// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlUserDlg, empty until its subsystem fills it in.
#include "Dialogs/MySqlDialogs/AMySqlUserDlg.h"

IMPLEMENT_DYNCREATE(AMySqlUserDlg, CView)

void AMySqlUserDlg::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AVelocisUserDlg, empty until its subsystem fills it in.
#include "Dialogs/VelocisDialogs/AVelocisUserDlg.h"

IMPLEMENT_DYNCREATE(AVelocisUserDlg, CView)

void AVelocisUserDlg::OnDraw(CDC* /*pDC*/) {}

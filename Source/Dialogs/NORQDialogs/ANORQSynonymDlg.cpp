// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: ANORQSynonymDlg, empty until its subsystem fills it in.
#include "Dialogs/NORQDialogs/ANORQSynonymDlg.h"

IMPLEMENT_DYNCREATE(ANORQSynonymDlg, CView)

void ANORQSynonymDlg::OnDraw(CDC* /*pDC*/) {}

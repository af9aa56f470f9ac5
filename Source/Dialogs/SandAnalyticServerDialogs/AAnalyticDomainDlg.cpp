// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AAnalyticDomainDlg, empty until its subsystem fills it in.
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainDlg.h"

IMPLEMENT_DYNCREATE(AAnalyticDomainDlg, CView)

void AAnalyticDomainDlg::OnDraw(CDC* /*pDC*/) {}

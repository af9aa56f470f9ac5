// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AAnalyticDomainDlg, empty until its subsystem fills it in.
#include "AAnalytic/AAnalyticDomainDlg.h"

IMPLEMENT_DYNCREATE(AAnalyticDomainDlg, CView)

void AAnalyticDomainDlg::OnDraw(CDC* /*pDC*/) {}

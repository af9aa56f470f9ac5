// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleDatabaseMonitorBasicDlg, empty until its subsystem fills it in.
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorBasicDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorBasicDlg, CView)

void AOracleDatabaseMonitorBasicDlg::OnDraw(CDC* /*pDC*/) {}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorBasicDlg, the "Logical I/O" page (see
// AOracleDatabaseMonitorBasicDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorBasicDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorBasicDlg, AOracleDatabaseMonitorGraficView)

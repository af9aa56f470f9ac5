// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorPhysicalDlg, the "Physical I/O" page (see
// AOracleDatabaseMonitorPhysicalDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorPhysicalDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorPhysicalDlg, AOracleDatabaseMonitorGraficView)

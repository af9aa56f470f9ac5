// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorEventWaitDlg, the "Event waits" page (see
// AOracleDatabaseMonitorEventWaitDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorEventWaitDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorEventWaitDlg, AOracleDatabaseMonitorGraficView)

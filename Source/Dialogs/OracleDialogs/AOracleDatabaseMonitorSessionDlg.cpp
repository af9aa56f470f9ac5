// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorSessionDlg, the "Sessions" page (see
// AOracleDatabaseMonitorSessionDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorSessionDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorSessionDlg, AOracleDatabaseMonitorGraficView)

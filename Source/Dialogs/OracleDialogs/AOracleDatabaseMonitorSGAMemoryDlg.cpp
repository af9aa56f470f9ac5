// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorSGAMemoryDlg, the "SGA Memory Usage" page (see
// AOracleDatabaseMonitorSGAMemoryDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorSGAMemoryDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorSGAMemoryDlg, AOracleDatabaseMonitorGraficView)

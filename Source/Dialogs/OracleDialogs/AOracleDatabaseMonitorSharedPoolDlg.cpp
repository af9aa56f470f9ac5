// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorSharedPoolDlg, the "Shared Pool" page (see
// AOracleDatabaseMonitorSharedPoolDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorSharedPoolDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorSharedPoolDlg, AOracleDatabaseMonitorGraficView)

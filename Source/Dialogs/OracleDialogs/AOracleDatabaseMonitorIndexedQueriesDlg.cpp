// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorIndexedQueriesDlg, the "Indexed Queries" page (see
// AOracleDatabaseMonitorIndexedQueriesDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorIndexedQueriesDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorIndexedQueriesDlg, AOracleDatabaseMonitorGraficView)

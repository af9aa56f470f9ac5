// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorMissRatesDlg, the "Miss Rates" page (see
// AOracleDatabaseMonitorMissRatesDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorMissRatesDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorMissRatesDlg, AOracleDatabaseMonitorGraficView)

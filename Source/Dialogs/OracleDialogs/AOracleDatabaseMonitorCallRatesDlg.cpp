// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorCallRatesDlg, the "Call Rates" page (see
// AOracleDatabaseMonitorCallRatesDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorCallRatesDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorCallRatesDlg, AOracleDatabaseMonitorGraficView)

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorHitRatioDlg, the "Hit Ratio" page (see
// AOracleDatabaseMonitorHitRatioDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorHitRatioDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorHitRatioDlg, AOracleDatabaseMonitorGraficView)

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorIndexedQueriesDlg, the "Indexed Queries" page of the Oracle
// database monitor: one chart of the share of indexed and non-indexed table scans, stacked, built and redrawn
// by its base. User-interface thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"

class AOracleDatabaseMonitorIndexedQueriesDlg : public AOracleDatabaseMonitorGraficView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorIndexedQueriesDlg)

protected:
    AOracleDatabaseMonitorIndexedQueriesDlg() : AOracleDatabaseMonitorGraficView(kIndexedQueries) {}
};

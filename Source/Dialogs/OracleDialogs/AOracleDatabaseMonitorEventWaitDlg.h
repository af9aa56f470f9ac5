// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorEventWaitDlg, the "Event waits" page of the Oracle database
// monitor: one chart of the time waited per second, stacked by kind of wait, built and redrawn by its base.
// User-interface thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"

class AOracleDatabaseMonitorEventWaitDlg : public AOracleDatabaseMonitorGraficView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorEventWaitDlg)

protected:
    AOracleDatabaseMonitorEventWaitDlg() : AOracleDatabaseMonitorGraficView(kEventWaits) {}
};

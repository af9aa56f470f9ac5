// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorPhysicalDlg, the "Physical I/O" page of the Oracle database
// monitor: one chart of data file reads and writes and redo writes per second, built and redrawn by its base.
// User-interface thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"

class AOracleDatabaseMonitorPhysicalDlg : public AOracleDatabaseMonitorGraficView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorPhysicalDlg)

protected:
    AOracleDatabaseMonitorPhysicalDlg() : AOracleDatabaseMonitorGraficView(kPhysicalIO) {}
};

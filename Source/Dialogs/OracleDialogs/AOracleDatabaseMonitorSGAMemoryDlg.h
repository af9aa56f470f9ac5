// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorSGAMemoryDlg, the "SGA Memory Usage" page of the Oracle database
// monitor: one chart of the memory of the SGA by pool, stacked, built and redrawn by its base. User-interface
// thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"

class AOracleDatabaseMonitorSGAMemoryDlg : public AOracleDatabaseMonitorGraficView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorSGAMemoryDlg)

protected:
    AOracleDatabaseMonitorSGAMemoryDlg() : AOracleDatabaseMonitorGraficView(kSGAMemory) {}
};

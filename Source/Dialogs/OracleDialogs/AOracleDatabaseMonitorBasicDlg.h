// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorBasicDlg, the "Logical I/O" page of the Oracle database monitor:
// one chart of block changes, current reads and consistent reads per second, built and redrawn by its base.
// User-interface thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"

class AOracleDatabaseMonitorBasicDlg : public AOracleDatabaseMonitorGraficView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorBasicDlg)

protected:
    AOracleDatabaseMonitorBasicDlg() : AOracleDatabaseMonitorGraficView(kLogicalIO) {}
};

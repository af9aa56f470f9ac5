// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorMissRatesDlg, the "Miss Rates" page of the Oracle database
// monitor: one chart of the buffer cache, SQL area, latch and library cache miss rates, built and redrawn by
// its base. User-interface thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"

class AOracleDatabaseMonitorMissRatesDlg : public AOracleDatabaseMonitorGraficView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorMissRatesDlg)

protected:
    AOracleDatabaseMonitorMissRatesDlg() : AOracleDatabaseMonitorGraficView(kMissRates) {}
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorCallRatesDlg, the "Call Rates" page of the Oracle database
// monitor: one chart of parse, execute, commit and rollback calls per second, built and redrawn by its base.
// User-interface thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"

class AOracleDatabaseMonitorCallRatesDlg : public AOracleDatabaseMonitorGraficView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorCallRatesDlg)

protected:
    AOracleDatabaseMonitorCallRatesDlg() : AOracleDatabaseMonitorGraficView(kCallRates) {}
};

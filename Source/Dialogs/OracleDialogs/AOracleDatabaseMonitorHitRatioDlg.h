// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorHitRatioDlg, the "Hit Ratio" page of the Oracle database monitor:
// one chart of the buffer cache and library cache hit ratios, built and redrawn by its base. User-interface
// thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"

class AOracleDatabaseMonitorHitRatioDlg : public AOracleDatabaseMonitorGraficView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorHitRatioDlg)

protected:
    AOracleDatabaseMonitorHitRatioDlg() : AOracleDatabaseMonitorGraficView(kHitRatio) {}
};

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorSessionDlg, the "Sessions" page of the Oracle database monitor:
// one chart of idle, active and system sessions, stacked, built and redrawn by its base. User-interface
// thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"

class AOracleDatabaseMonitorSessionDlg : public AOracleDatabaseMonitorGraficView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorSessionDlg)

protected:
    AOracleDatabaseMonitorSessionDlg() : AOracleDatabaseMonitorGraficView(kSessions) {}
};

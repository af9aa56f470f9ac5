// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorSharedPoolDlg, the "Shared Pool" page of the Oracle database
// monitor: one chart of the shared pool by its use, stacked, built and redrawn by its base. User-interface
// thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"

class AOracleDatabaseMonitorSharedPoolDlg : public AOracleDatabaseMonitorGraficView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorSharedPoolDlg)

protected:
    AOracleDatabaseMonitorSharedPoolDlg() : AOracleDatabaseMonitorGraficView(kSharedPool) {}
};

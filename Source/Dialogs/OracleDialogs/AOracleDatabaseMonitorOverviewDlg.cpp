// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorOverviewDlg, the monitor's ten charts on one page (see
// AOracleDatabaseMonitorOverviewDlg.h).
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorOverviewDlg.h"

IMPLEMENT_DYNCREATE(AOracleDatabaseMonitorOverviewDlg, AOracleDatabaseMonitorGraficView)

void AOracleDatabaseMonitorOverviewDlg::BuildCharts()
{
    CreateCharts(kPageInterval, kChartKinds);
    m_nBuilt = 0;
    for (int i = 0; i < kChartKinds; ++i)
    {
        BuildChart(i, i, FALSE);
        m_nBuilt = i + 1;
        InitTimeAxes(i);
    }
    SetDivisorFromFrame();
}

void AOracleDatabaseMonitorOverviewDlg::UpdateCharts()
{
    for (int i = 0; i < m_nBuilt; ++i)
    {
        double fFirst = 0;
        if (!UpdateChart(i, i, &fFirst))
            return;
        SetTimeRange(fFirst, i);
        if (CXGraph* pChart = GetChart(i); pChart && pChart->GetSafeHwnd())
            pChart->Invalidate();
    }
}

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleDatabaseMonitorOverviewDlg, the "Overview" page of the Oracle
// database monitor, the one the monitor opens on: the ten charts of the other pages, two per row
// in five rows, each with the same curves (placeholders rising by curve, the default line width).
// A redraw walks the charts in order and stops at the first one with fewer than two samples.
// User-interface thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"

class AOracleDatabaseMonitorOverviewDlg : public AOracleDatabaseMonitorGraficView
{
    DECLARE_DYNCREATE(AOracleDatabaseMonitorOverviewDlg)
public:
    // Each chart redrawn from the sampler, its time axis from the oldest sample to now and its
    // window repainted, up to the first chart with fewer than two samples (which gets its first
    // placeholder points). Nothing without a frame or a sampler.
    void UpdateCharts() override;

protected:
    AOracleDatabaseMonitorOverviewDlg() = default;

    // Ten charts of the kinds in order, each with its time axis; then the sampler's divisor.
    void BuildCharts() override;

private:
    int m_nBuilt = 0; // charts built so far (a time axis redraws before the next is built)
};

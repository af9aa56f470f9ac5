// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleTablespaceSizeData, the chart "Tablespace sizes" below the Oracle
// tablespace overview: the used bytes of every tablespace (a 3D pie), drawn from the statement by
// the chart view. User-interface thread only.
#pragma once

#include "GraficController/AGraficPaneData.h"

class AOracleTablespaceSizeData : public AGraficPaneData
{
public:
    // The chart's own values, with the tablespace overview as parent.
    explicit AOracleTablespaceSizeData(APaneData* pParent);
    // Only the defaults of every chart data (no statement, no cursor).
    AOracleTablespaceSizeData();
    // Title band, no footer, legend, "Grafical overview of tablespace sizes" on a white plot.
    void SetupChart(CChartCtrl* pChart) override;
};

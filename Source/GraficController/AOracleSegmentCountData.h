// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSegmentCountData, the chart "Objects counts in tablespace" below the Oracle
// tablespace overview: the segments of the focused tablespace counted per segment type, drawn
// from the statement by the chart view. User-interface thread only.
#pragma once

#include "GraficController/AGraficPaneData.h"

class AOracleSegmentCountData : public AGraficPaneData
{
public:
    explicit AOracleSegmentCountData(APaneData* pParent);
    // Title band, no footer, legend, "Object counts grouped by objecttype" on a pale yellow plot.
    void SetupChart(CChartCtrl* pChart) override;
};

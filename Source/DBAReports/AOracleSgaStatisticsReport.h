// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSgaStatisticsReport, the Oracle report "SGA statistics": a list.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleSgaStatisticsReport : public ADBAReport
{
public:
    AOracleSgaStatisticsReport();
    ~AOracleSgaStatisticsReport() override;
};

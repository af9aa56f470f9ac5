// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSgaStatisticsReport, the Oracle report "SGA statistics" (see its header).
#include "DBAReports/AOracleSgaStatisticsReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleSgaStatisticsReport::AOracleSgaStatisticsReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kSgaStatisticsReport);
}

AOracleSgaStatisticsReport::~AOracleSgaStatisticsReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSortEfficiencyReport, the Oracle report "Sort efficiency" (see its header).
#include "DBAReports/AOracleSortEfficiencyReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleSortEfficiencyReport::AOracleSortEfficiencyReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kSortEfficiencyReport);
}

AOracleSortEfficiencyReport::~AOracleSortEfficiencyReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSortAreaReport, the Oracle report "Sort area executions" (see its header).
#include "DBAReports/AOracleSortAreaReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleSortAreaReport::AOracleSortAreaReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kSortAreaReport);
}

AOracleSortAreaReport::~AOracleSortAreaReport() = default;

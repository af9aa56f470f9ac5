// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleCurrentActivityReport, the Oracle report "Current activity list" (see its header).
#include "DBAReports/AOracleCurrentActivityReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleCurrentActivityReport::AOracleCurrentActivityReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kCurrentActivityReport);
}

AOracleCurrentActivityReport::~AOracleCurrentActivityReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleIdleTimeReport, the Oracle report "Idle time per session" (see its header).
#include "DBAReports/AOracleIdleTimeReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleIdleTimeReport::AOracleIdleTimeReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kIdleTimeReport);
}

AOracleIdleTimeReport::~AOracleIdleTimeReport() = default;

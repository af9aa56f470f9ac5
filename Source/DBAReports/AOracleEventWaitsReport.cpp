// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleEventWaitsReport, the Oracle report "Event waits per session" (see its header).
#include "DBAReports/AOracleEventWaitsReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleEventWaitsReport::AOracleEventWaitsReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kEventWaitsReport);
}

AOracleEventWaitsReport::~AOracleEventWaitsReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSpaceReport, the Oracle report "Space" (see its header).
#include "DBAReports/AOracleSpaceReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleSpaceReport::AOracleSpaceReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kSpaceReport);
}

AOracleSpaceReport::~AOracleSpaceReport() = default;

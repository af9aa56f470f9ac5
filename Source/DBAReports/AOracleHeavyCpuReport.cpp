// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleHeavyCpuReport, the Oracle report "Heavy CPU usage" (see its header).
#include "DBAReports/AOracleHeavyCpuReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleHeavyCpuReport::AOracleHeavyCpuReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kHeavyCpuReport);
}

AOracleHeavyCpuReport::~AOracleHeavyCpuReport() = default;

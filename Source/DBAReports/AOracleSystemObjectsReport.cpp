// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSystemObjectsReport, the Oracle report "System objects not SYSTEM" (see its header).
#include "DBAReports/AOracleSystemObjectsReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleSystemObjectsReport::AOracleSystemObjectsReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kSystemObjectsReport);
}

AOracleSystemObjectsReport::~AOracleSystemObjectsReport() = default;

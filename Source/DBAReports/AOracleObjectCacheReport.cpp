// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleObjectCacheReport, the Oracle report "Object cached" (see its header).
#include "DBAReports/AOracleObjectCacheReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleObjectCacheReport::AOracleObjectCacheReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kObjectCacheReport);
}

AOracleObjectCacheReport::~AOracleObjectCacheReport() = default;

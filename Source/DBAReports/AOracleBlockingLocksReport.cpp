// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleBlockingLocksReport, the Oracle report "Blocking locks" (see its header).
#include "DBAReports/AOracleBlockingLocksReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleBlockingLocksReport::AOracleBlockingLocksReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kBlockingLocksReport);
}

AOracleBlockingLocksReport::~AOracleBlockingLocksReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleInternalLocksReport, the Oracle report "Internal locks" (see its header).
#include "DBAReports/AOracleInternalLocksReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleInternalLocksReport::AOracleInternalLocksReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kInternalLocksReport);
}

AOracleInternalLocksReport::~AOracleInternalLocksReport() = default;

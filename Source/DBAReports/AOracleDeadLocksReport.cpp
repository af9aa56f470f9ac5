// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleDeadLocksReport, the Oracle report "Dead locks" (see its header).
#include "DBAReports/AOracleDeadLocksReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleDeadLocksReport::AOracleDeadLocksReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kDeadLocksReport);
}

AOracleDeadLocksReport::~AOracleDeadLocksReport() = default;

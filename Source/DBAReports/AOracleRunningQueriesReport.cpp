// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleRunningQueriesReport, the Oracle report "Currently running queries" (see its header).
#include "DBAReports/AOracleRunningQueriesReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleRunningQueriesReport::AOracleRunningQueriesReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kRunningQueriesReport);
}

AOracleRunningQueriesReport::~AOracleRunningQueriesReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleParseCallsReport, the Oracle report "Parse calls last SQL statements" (see its header).
#include "DBAReports/AOracleParseCallsReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleParseCallsReport::AOracleParseCallsReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kParseCallsReport);
}

AOracleParseCallsReport::~AOracleParseCallsReport() = default;

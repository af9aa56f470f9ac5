// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleUncommittedRecordsReport, the Oracle report "Uncommitted records" (see its header).
#include "DBAReports/AOracleUncommittedRecordsReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleUncommittedRecordsReport::AOracleUncommittedRecordsReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kUncommittedRecordsReport);
}

AOracleUncommittedRecordsReport::~AOracleUncommittedRecordsReport() = default;

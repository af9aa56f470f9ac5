// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleFullTableScansReport, the Oracle report "Full table scans" (see its header).
#include "DBAReports/AOracleFullTableScansReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleFullTableScansReport::AOracleFullTableScansReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kFullTableScansReport);
}

AOracleFullTableScansReport::~AOracleFullTableScansReport() = default;

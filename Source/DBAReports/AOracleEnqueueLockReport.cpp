// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleEnqueueLockReport, the Oracle report "Enqueue lock" (see its header).
#include "DBAReports/AOracleEnqueueLockReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleEnqueueLockReport::AOracleEnqueueLockReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kEnqueueLockReport);
}

AOracleEnqueueLockReport::~AOracleEnqueueLockReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleBufferPoolReport, the Oracle report "Bufferpool contention" (see its header).
#include "DBAReports/AOracleBufferPoolReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleBufferPoolReport::AOracleBufferPoolReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kBufferPoolReport);
}

AOracleBufferPoolReport::~AOracleBufferPoolReport() = default;

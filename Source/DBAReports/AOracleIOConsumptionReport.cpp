// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleIOConsumptionReport, the Oracle report "IO Consumption" (see its header).
#include "DBAReports/AOracleIOConsumptionReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleIOConsumptionReport::AOracleIOConsumptionReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kIOConsumptionReport);
}

AOracleIOConsumptionReport::~AOracleIOConsumptionReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleAuditConnectionsReport, the Oracle report "Audit connections" (see its header).
#include "DBAReports/AOracleAuditConnectionsReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleAuditConnectionsReport::AOracleAuditConnectionsReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kAuditConnectionsReport);
}

AOracleAuditConnectionsReport::~AOracleAuditConnectionsReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleAuditSessionIOReport, the Oracle report "Audit session read and write" (see its
// header).
#include "DBAReports/AOracleAuditSessionIOReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleAuditSessionIOReport::AOracleAuditSessionIOReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kAuditSessionIOReport);
}

AOracleAuditSessionIOReport::~AOracleAuditSessionIOReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSessionOverviewReport, the Oracle report "Session overview" (see its header).
#include "DBAReports/AOracleSessionOverviewReport.h"

#include "DBAReports/AOracleReportCatalogue.h"
#include "EditController/AOracleLastSqlData.h"

AOracleSessionOverviewReport::AOracleSessionOverviewReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kSessionOverviewReport);
    SetPaneKind(5);
    AddSubPane(new AOracleLastSqlData(this));
    AddColumn(1);
}

AOracleSessionOverviewReport::~AOracleSessionOverviewReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleActiveUserReport, the Oracle report "Active User list" (see its header).
#include "DBAReports/AOracleActiveUserReport.h"

#include "DBAReports/AOracleReportCatalogue.h"
#include "EditController/AOracleLastSqlData.h"

AOracleActiveUserReport::AOracleActiveUserReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kActiveUserReport);
    SetPaneKind(5);
    AddSubPane(new AOracleLastSqlData(this));
    AddColumn(3);
}

AOracleActiveUserReport::~AOracleActiveUserReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSessionObjectsReport, the Oracle report "Object per session" (see its header).
#include "DBAReports/AOracleSessionObjectsReport.h"

#include "DBAReports/AOracleReportCatalogue.h"
#include "EditController/AOracleLastSqlData.h"

AOracleSessionObjectsReport::AOracleSessionObjectsReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kSessionObjectsReport);
    SetPaneKind(5);
    AddSubPane(new AOracleLastSqlData(this));
    AddColumn(0);
}

AOracleSessionObjectsReport::~AOracleSessionObjectsReport() = default;

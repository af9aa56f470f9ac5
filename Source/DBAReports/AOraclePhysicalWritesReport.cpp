// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOraclePhysicalWritesReport, the Oracle report "Top 10 physical writes" (see its header).
#include "DBAReports/AOraclePhysicalWritesReport.h"

#include "DBAReports/AOracleReportCatalogue.h"
#include "EditController/AOracleLastSqlData.h"

AOraclePhysicalWritesReport::AOraclePhysicalWritesReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kPhysicalWritesReport);
    SetPaneKind(5);
    AddSubPane(new AOracleLastSqlData(this));
    AddColumn(2);
}

AOraclePhysicalWritesReport::~AOraclePhysicalWritesReport() = default;

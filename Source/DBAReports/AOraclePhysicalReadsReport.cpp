// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOraclePhysicalReadsReport, the Oracle report "Top 10 physical reads" (see its header).
#include "DBAReports/AOraclePhysicalReadsReport.h"

#include "DBAReports/AOracleReportCatalogue.h"
#include "EditController/AOracleLastSqlData.h"

AOraclePhysicalReadsReport::AOraclePhysicalReadsReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kPhysicalReadsReport);
    SetPaneKind(5);
    AddSubPane(new AOracleLastSqlData(this));
    AddColumn(2);
}

AOraclePhysicalReadsReport::~AOraclePhysicalReadsReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleLogicalReadsReport, the Oracle report "Top 10 logical reads" (see its header).
#include "DBAReports/AOracleLogicalReadsReport.h"

#include "DBAReports/AOracleReportCatalogue.h"
#include "EditController/AOracleLastSqlData.h"

AOracleLogicalReadsReport::AOracleLogicalReadsReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kLogicalReadsReport);
    SetPaneKind(5);
    AddSubPane(new AOracleLastSqlData(this));
    AddColumn(2);
}

AOracleLogicalReadsReport::~AOracleLogicalReadsReport() = default;

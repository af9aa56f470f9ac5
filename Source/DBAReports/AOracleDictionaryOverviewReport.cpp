// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleDictionaryOverviewReport, the Oracle report "Datadictionary overview" (see its header).
#include "DBAReports/AOracleDictionaryOverviewReport.h"

#include "DBAReports/AOracleColumnListReport.h"
#include "DBAReports/AOracleReportCatalogue.h"

AOracleDictionaryOverviewReport::AOracleDictionaryOverviewReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kDictionaryOverviewReport);
    SetPaneKind(2);
    AddSubPane(new AOracleColumnListReport(this));
    AddColumn(0);
}

AOracleDictionaryOverviewReport::~AOracleDictionaryOverviewReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleTablespaceOverviewReport, the Oracle report "Tablespace overview" (see its header).
#include "DBAReports/AOracleTablespaceOverviewReport.h"

#include "DBAReports/AOracleReportCatalogue.h"
#include "DBAReports/AOracleTablespaceObjectsReport.h"
#include "GraficController/AOracleSegmentCountData.h"
#include "GraficController/AOracleTablespaceSizeData.h"

AOracleTablespaceOverviewReport::AOracleTablespaceOverviewReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kTablespaceOverviewReport);
    SetPaneKind(3);
    AddSubPane(new AOracleTablespaceSizeData(this));
    AddSubPane(new AOracleSegmentCountData(this));
    AddSubPane(new AOracleTablespaceObjectsReport(this));
    AddColumn(0);
}

AOracleTablespaceOverviewReport::~AOracleTablespaceOverviewReport() = default;

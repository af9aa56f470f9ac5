// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleTablespaceObjectsReport, the Oracle report "Objects in tablespace" (see its header).
#include "DBAReports/AOracleTablespaceObjectsReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleTablespaceObjectsReport::AOracleTablespaceObjectsReport(APaneData* pParent)
{
    SetOwner(pParent);
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kTablespaceObjectsReport);
    SetParameterFlag(TRUE);
}

AOracleTablespaceObjectsReport::~AOracleTablespaceObjectsReport() = default;

// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleColumnListReport, the Oracle report "Column list" (see its header).
#include "DBAReports/AOracleColumnListReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleColumnListReport::AOracleColumnListReport(APaneData* pParent)
{
    SetOwner(pParent);
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kColumnListReport);
    SetParameterFlag(TRUE);
}

AOracleColumnListReport::~AOracleColumnListReport() = default;

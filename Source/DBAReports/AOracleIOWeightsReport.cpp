// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleIOWeightsReport, the Oracle report "IO Weights" (see its header).
#include "DBAReports/AOracleIOWeightsReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleIOWeightsReport::AOracleIOWeightsReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kIOWeightsReport);
}

AOracleIOWeightsReport::~AOracleIOWeightsReport() = default;

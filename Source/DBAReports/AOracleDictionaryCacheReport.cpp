// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleDictionaryCacheReport, the Oracle report "Dictionary cache" (see its header).
#include "DBAReports/AOracleDictionaryCacheReport.h"

#include "DBAReports/AOracleReportCatalogue.h"

AOracleDictionaryCacheReport::AOracleDictionaryCacheReport()
{
    AOracleReportCatalogue::SetUp(this, AOracleReportCatalogue::kDictionaryCacheReport);
}

AOracleDictionaryCacheReport::~AOracleDictionaryCacheReport() = default;

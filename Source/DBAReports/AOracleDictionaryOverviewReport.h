// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleDictionaryOverviewReport, the Oracle report "Datadictionary overview": its list over
// the column list of the focused view.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleDictionaryOverviewReport : public ADBAReport
{
public:
    AOracleDictionaryOverviewReport();
    ~AOracleDictionaryOverviewReport() override;
};

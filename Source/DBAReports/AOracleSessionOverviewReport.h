// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleSessionOverviewReport, the Oracle report "Session overview": its list over the
// last-executed-SQL edit pane of the focused session.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleSessionOverviewReport : public ADBAReport
{
public:
    AOracleSessionOverviewReport();
    ~AOracleSessionOverviewReport() override;
};

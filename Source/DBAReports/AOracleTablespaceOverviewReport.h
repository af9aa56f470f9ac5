// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleTablespaceOverviewReport, the Oracle report "Tablespace overview": its list over the
// tablespace sizes chart, the segment counts chart of the focused tablespace and its objects.
#pragma once

#include "DBAReports/ADBAReport.h"

class AOracleTablespaceOverviewReport : public ADBAReport
{
public:
    AOracleTablespaceOverviewReport();
    ~AOracleTablespaceOverviewReport() override;
};
